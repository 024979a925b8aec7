// The rules in which a trust or a partnership is checked otherwise than a corporation or a person,
// reached as a host reaches them: through an update on the shipped system files.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "support/host.h"
#include "support/test_session.h"

namespace kvw1z::host {
namespace {

using testing::ElementsAreArray;

std::string Year(int year) { return std::to_string(year); }

// A trust that reports nobody and gets no diagnostic in any of the years below.
std::string Trust(int year) {
  // A case adds its entries behind these and may send a keyword again to replace its value, as the
  // cases with YEAR-END 30-06-2016 do. A change here has to stay without diagnostics from 2013 to
  // 2024, or the expected lists of unrelated cases shift.
  return Kw("NAME", "Fiducie Roy") + Kw("YEAR-END", "31-12-" + Year(year)) +
         Kw("TRUST-NUMBER", "T12-3456-71") + Kw("30012", "1234567892") + Kw("PROVINCE", "2") +
         Kw("30039", "1") + Kw("31365", "2") + Kw("31366", "2") + Kw("31367", "2");
}

// A partnership in Quebec and one more province that gets no diagnostic in any of the years below.
// Its first update replaces the default jurisdiction rows.
std::string Partnership(int year) {
  return Kw("NAME", "Roy & Tremblay") + Kw("JURISDICTION", "") + Kw("JURISDICTION", "1") +
         Kw("BUSINESS-NUMBER", "123456782RZ0001") + Kw("20507", "2") + Kw("JURISDICTION", "2") +
         Kw("JURISDICTION-NUMBER", "1234567892 SP 0001") +
         Kw("QUEBEC-ENTERPRISE-NUMBER", "1143456789") + Kw("20130", "310000") +
         Kw("JURISDICTION", "5") + Kw("20130", "140000") + Kw("20530", "1") +
         Kw("20590", "130692544") + Kw("20530", "2") + Kw("20590", "193456787") +
         Kw("YEAR-END", "31-12-" + Year(year)) + Kw("20290", "15-03-2010") + Kw("20500", "1") +
         Kw("20170", "1") + Kw("20180", "410, rue Saint-Nicolas") + Kw("20190", "Montréal") +
         Kw("20200", "2") + Kw("POSTAL-CODE", "H2Y 2P5") + Kw("TELEPHONE", "(514) 555-0142") +
         Kw("EMAIL", "info@example.com") + Kw("22050", "84250.75") + Kw("GIFI", "1") +
         Kw("GIFI-STATEMENT", "1") + Kw("GIFI-LINE(1060)", "36000") +
         Kw("GIFI-LINE(3500)", "36000") + Kw("GIFI-STATEMENT", "3") +
         Kw("GIFI-LINE(8000)", "450000") + Kw("GIFI-STATEMENT", "6") + Kw("27353", "1") +
         Kw("CLASS", "8") + Kw("21080", "42000") + Kw("12502(40)", "15-04-" + Year(year + 1));
}

struct Case {
  const char* what;
  ReturnType returnType;
  int year;
  // Sent behind the base return in the same update. Kw on a keyword of the base replaces its
  // value, a path such as JURISDICTION(1)/BUSINESS-NUMBER reaches into one of its rows, an empty
  // text removes an entry, and Insert opens a further row.
  std::string entries;
  // Warnings are in list A and errors in list B, as the two cases of day 00 show: message 204
  // moves from A to B in 2018. Both lists are exact in order and number, so an empty one asserts
  // that nothing is reported there.
  std::vector<int> listA;
  std::vector<int> listB;
};

// Each case gets its own session and client, so no row or message of one case reaches the next.
// The expectations do not end the function, and the trace names the case, so one run shows all the
// cases that fail.
void ExpectDiagnostics(const Case& check) {
  SCOPED_TRACE(check.what);
  const TestSession session(check.returnType, check.year);
  const Client client = CreateClient();
  // A return type other than RT_T3 gets the partnership, so a case of a third type would need a
  // base of its own here. Base and entries go in one update, and the checks therefore never see
  // the base alone.
  Store(client,
        (check.returnType == RT_T3 ? Trust(check.year) : Partnership(check.year)) + check.entries);
  EXPECT_THAT(MessagesIn('A', client), ElementsAreArray(check.listA));
  EXPECT_THAT(MessagesIn('B', client), ElementsAreArray(check.listB));
}

// Many cases come in pairs on the two sides of a limit, with the same entries and only the year or
// a code changed: 2023 reports that nobody is named and 2022 does not. When a rule's year moves,
// both cases of the pair have to move.
TEST(TrustRules, DifferFromThoseOfOtherReturnsWhereTheTrustDoes) {
  // Some cases hold their own counterexample. 30244 and 30120 are both 31-12-2024, yet only one
  // 861 is expected. The shares 60 and 45 pass 100 only if code 3 is counted beside code 1. An
  // entity's number in lower case is still taken for the trust's own. For code 35, 15-03-2020 lies
  // more than three years before the end of 2024; 15-03-2011 lies as far back from 2015, but
  // brings no message.
  const Case cases[] = {
      {"nobody is reported, federally or to Quebec",
       RT_T3,
       2023,
       Kw("31365", "3") + Kw("31366", "1"),
       {327, 327},
       {}},
      {"before 2023 nobody need be", RT_T3, 2022, Kw("31365", "3") + Kw("31366", "1"), {}, {}},
      {"a person of 30771 lacks an address and a detail",
       RT_T3,
       2024,
       Kw("31365", "1") + Kw("30771", "Paul Roy") + Kw("31364", "1") + Kw("31445", "1") +
           Kw("30778", "2"),
       {723, 328},
       {}},
      {"a trust number in lower case with a wrong check digit",
       RT_T3,
       2021,
       Kw("TRUST-NUMBER", "t12-3456-78"),
       {99},
       {}},
      {"NA stands for a trust number before 2015", RT_T3, 2014, Kw("TRUST-NUMBER", "NA"), {}, {}},
      {"NA is no trust number from 2015", RT_T3, 2015, Kw("TRUST-NUMBER", "NA"), {}, {494}},
      {"an account of the program RS", RT_T3, 2024, Kw("30881", "1234567892RT0001"), {}, {1170}},
      {"the code of 30313 chooses the form of 30376",
       RT_T3,
       2024,
       Kw("30313", "7") + Kw("30376", "9112345678") + Insert("30313", "3") + Kw("30376", "AB1234"),
       {238},
       {}},
      {"code 35 of 30243 holds for three years",
       RT_T3,
       2024,
       Kw("30243", "35") + Kw("30040", "15-03-2020"),
       {},
       {1183}},
      {"code 35 of 30243 may last longer before 2016",
       RT_T3,
       2015,
       Kw("30243", "35") + Kw("30040", "15-03-2011"),
       {},
       {}},
      {"30244 may not fall on the end of the period, 30120 may",
       RT_T3,
       2024,
       Kw("30244", "31-12-2024") + Kw("30120", "31-12-2024"),
       {861},
       {}},
      {"a trust ends its year on 31 December",
       RT_T3,
       2016,
       Kw("YEAR-END", "30-06-2016"),
       {1184},
       {}},
      {"unless code 6 of 30243 lets it end otherwise",
       RT_T3,
       2016,
       Kw("YEAR-END", "30-06-2016") + Kw("30243", "6"),
       {},
       {}},
      {"a day 00 is a warning before 2018", RT_T3, 2017, Kw("30121", "00-06-2017"), {204}, {}},
      {"and an error from 2018", RT_T3, 2018, Kw("30121", "00-06-2018"), {}, {204}},
      {"code 3 counts in both allocations",
       RT_T3,
       2024,
       Kw("30138", "1") + Kw("30221", "1") + Kw("30226", "60 1") + Insert("30138", "2") +
           Kw("30221", "1") + Kw("30226", "45 3"),
       {1200, 1200},
       {}},
      {"before 2014 an entry of 30800 needs 30398",
       RT_T3,
       2013,
       Kw("30800", "A123401") + Kw("14525", "2"),
       {1186},
       {}},
      {"an entity may not have the trust's own number",
       RT_T3,
       2024,
       Kw("30076", "2") + Kw("31355", "n") + Kw("30710", "1") + Kw("31164", "t12-3456-71") +
           Insert("30076", "2") + Kw("31199", "1") + Kw("31353", "T12-3456-71"),
       {},
       {256, 248}},
      {"code 2 of 28903 needs a return status", RT_T3, 2019, Kw("28903", "2"), {577}, {}},
      {"code 6 of 28903 does not", RT_T3, 2019, Kw("28903", "6"), {}, {}},
  };
  for (const Case& check : cases) ExpectDiagnostics(check);
}

// Where a rule has a counterpart for corporations, the entries are chosen so that the two would
// give different answers: an RC account is refused as the federal number, and an IC account as the
// Quebec number.
TEST(PartnershipRules, DifferFromThoseOfACorporationWhereThePartnershipDoes) {
  // Several cases put an accepted row beside a refused one, so that the count of messages proves
  // the limit. 24150 has codes 10 and 11 with the same 24170, and only the row of code 10 brings
  // 1192. 22345 and 20662 are both -5, with a single 1051. For 29352 it is the other way round:
  // the two numbers differ only in the case of the T, count as equal, and each row gets its 273.
  const Case cases[] = {
      {"the federal number is an RZ account, also before 2000",
       RT_T5013,
       1999,
       Kw("JURISDICTION(1)/BUSINESS-NUMBER", "123456782RC0001"),
       {1002},
       {}},
      {"the Quebec number is an SP account",
       RT_T5013,
       2024,
       Kw("JURISDICTION(2)/JURISDICTION-NUMBER", "1234567892 IC 0001"),
       {1121},
       {}},
      {"a root of 15342 may not begin with 0 from 2014",
       RT_T5013,
       2014,
       Kw("15342", "046454286"),
       {474},
       {}},
      {"but may before", RT_T5013, 2013, Kw("15342", "046454286"), {}, {}},
      {"number 40 of 26925 asks for no form",
       RT_T5013,
       2019,
       Kw("26925", "40") + Kw("28559", "A12345"),
       {},
       {}},
      {"number 7 of 26925 asks for 900, and 41 for two letters",
       RT_T5013,
       2019,
       Kw("26925", "7") + Kw("28559", "9012345678") + Insert("26925", "41") + Kw("28559", "A12345"),
       {235, 234},
       {}},
      {"the start of the business limits the earlier years",
       RT_T5013,
       2024,
       Kw("27306", "01-01-2025") + Kw("21805", "2") + Kw("20670", "31-12-2023"),
       {},
       {832, 912}},
      {"20310 is no date of a partnership's period",
       RT_T5013,
       2024,
       Kw("20310", "01-01-2025"),
       {},
       {}},
      {"code 7 of 20500 needs no allocation in a third jurisdiction",
       RT_T5013,
       2024,
       Kw("JURISDICTION", "3") + Kw("20500", "7"),
       {},
       {}},
      {"code 16 of 20500 does",
       RT_T5013,
       2024,
       Kw("JURISDICTION", "3") + Kw("20500", "16"),
       {},
       {892}},
      {"a single date of 27486 is missing its partner",
       RT_T5013,
       2020,
       Kw("27486(1)", "01-01-2020"),
       {1049},
       {}},
      {"class 14 with 21125 and 29317",
       RT_T5013,
       2018,
       Insert("CLASS", "14") + Kw("21125", "100") + Kw("29317", "5"),
       {878},
       {957}},
      {"an item of class 73 holds one amount from 2019",
       RT_T5013,
       2019,
       Insert("CLASS", "73") + Kw("21080", "5") + Kw("29332", "x") + Kw("29330", "5 a") +
           Kw("29459", "6 b"),
       {},
       {957}},
      {"code 2 of 26101 needs code 1 of 28114 in every year",
       RT_T5013,
       2022,
       Kw("26101", "2") + Kw("26115", "100"),
       {1049},
       {}},
      {"code 2 of 24170 needs 24175 in rows of codes 1 to 10",
       RT_T5013,
       2024,
       Kw("24150", "10") + Kw("24170", "5 2") + Insert("24150", "11") + Kw("24170", "5 2"),
       {1192},
       {}},
      {"code 22 of 28903 needs a return status", RT_T5013, 2019, Kw("28903", "22"), {577}, {}},
      {"code 1 of 28903 does not", RT_T5013, 2019, Kw("28903", "1"), {}, {}},
      {"an entity's 29352 may not repeat",
       RT_T5013,
       2024,
       Kw("26370", "5") + Kw("28522", "1") + Kw("29428", "n") + Kw("29352", "T12-3456-71") +
           Insert("28522", "2") + Kw("29428", "m") + Kw("29352", "t12-3456-71"),
       {},
       {273, 273}},
      {"a row of code 2 of 26370 needs its attachments, and a status from 2019",
       RT_T5013,
       2019,
       Kw("12502(40)", "") + Kw("26370", "2"),
       {318, 139},
       {}},
      {"before 2019 it needs no status",
       RT_T5013,
       2018,
       Kw("12502(40)", "") + Kw("26370", "2"),
       {318},
       {}},
      {"from 2025 code 2 of 29647 needs 29442 beside code 1 of 29646",
       RT_T5013,
       2025,
       Kw("29646", "1") + Kw("29647", "2") + Insert("29646", "2") + Kw("29647", "2"),
       {},
       {851}},
      {"22345 may not be negative",
       RT_T5013,
       2024,
       Kw("22345", "-5") + Kw("20662", "-5"),
       {1051},
       {}},
  };
  for (const Case& check : cases) ExpectDiagnostics(check);
}

}  // namespace
}  // namespace kvw1z::host
