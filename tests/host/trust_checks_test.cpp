// The whole check run of a trust, through the public calls.
#include <gmock/gmock.h>

#include <string>

#include "support/host.h"
#include "support/test_session.h"

namespace kvw1z::host {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

// A Quebec trust that reports its persons to both governments.
std::string Identity(int year = 2024) {
  // YEAR-END follows the argument, so that the same trust can be stored in the session of each
  // year; the other entries stay as they are.
  return Kw("NAME", "Fiducie familiale Bélanger") +
         Kw("YEAR-END", "31-12-" + std::to_string(year)) + Kw("TRUST-NUMBER", "T12-3456-71") +
         Kw("30012", "1234567892") + Kw("30471", "1143456789") + Kw("PROVINCE", "2") +
         Kw("30039", "1") + Kw("30243", "1") + Kw("30040", "15-03-2010") + Kw("31365", "3") +
         Kw("31366", "1") + Kw("31420", "1");
}

// Each person is reported, and so has particulars and one further detail.
std::string Persons() {
  return Kw("30062", "1") + Kw("30015", "2") + Kw("30018", "410, rue Saint-Nicolas") +
         Kw("31362", "1") + Kw("31444", "1") + Kw("31395", "2") + Kw("31389", "T12-3456-89") +
         Kw("30771", "Paul Bélanger") + Kw("31364", "1") + Kw("31445", "1") + Kw("31402", "2") +
         Kw("30778", "2") + Kw("30780", "12, rue Cartier") + Kw("30773", "193456787");
}

// Insert comes first, and the entries after it go with the value just inserted: two calls leave
// two values under 31361 and under 30226. percentAndCode carries two parts in one text, and of "60
// 3" the tests read back 60.
std::string Allocation(const char* code, const char* name, const char* percentAndCode) {
  return Insert("30138", code) + Kw("30221", "1") + Kw("30226", percentAndCode) +
         Kw("30139", name) + Kw("30015", "2") + Kw("30018", "75, avenue Laurier") +
         Kw("30217", "Québec") + Kw("31361", "1") + Kw("31447", "1");
}

// The percentages 60 and 40 make 100. 30141 and 30143 each stand right behind the allocation that
// they complete, so the order of the four terms matters.
std::string Allocations() {
  return Allocation("1", "Léa Bélanger", "60 3") + Kw("30141", "130692544") +
         Allocation("5", "Gestion Bélanger inc.", "40 3") + Kw("30143", "123456782RC0001");
}

// The amounts agree: 600.10 in 30234 and 400.20 in 30235 make the 1000.30 of 30233. A change to
// one of them needs a change to another, or the correct return is no longer correct.
std::string Income() {
  return Kw("12002", "1") + Kw("13635", "88, rue Laval") + Kw("13626", "24000") +
         Kw("12302", "100 trust") + Kw("13572", "1") + Kw("13575", "3150.40") + Kw("30232", "32") +
         Kw("30233", "1000.30") + Kw("30234", "600.10") + Kw("30235", "400.20");
}

class TrustChecks : public testing::Test {
 protected:
  TrustChecks() { Store(client_, Identity() + Persons() + Allocations() + Income()); }

  // Members are initialized in the order of their declaration, so the session is open before the
  // client is created, and both are there when the constructor stores the return.
  const TestSession session_{RT_T3, 2024};
  const Client client_ = CreateClient();
};

TEST_F(TrustChecks, ACorrectReturnGetsNoDiagnostic) {
  EXPECT_THAT(DiagnosticsOf(client_), IsEmpty());
  EXPECT_THAT(TextsOf(client_, "31361"), ElementsAre("1", "1"));
  EXPECT_THAT(TextsOf(client_, "30226"), ElementsAre("60", "40"));
  // The empty Store adds no entry. It takes the return through the file once more, after which the
  // checks still have to find nothing.
  Store(client_, "");
  EXPECT_THAT(DiagnosticsOf(client_), IsEmpty()) << "once saved and loaded";
}

// No rule that a year opens or closes takes the return of a trust settled in 2010 for a wrong one.
TEST(TrustChecksOfEachYear, FindNothingInACorrectReturn) {
  // The first year is that of the date in 30040, 15-03-2010, so that no year end of the loop comes
  // before it.
  for (int year = 2010; year <= 2026; ++year) {
    const TestSession session(RT_T3, year);
    const Client trust = CreateClient();
    Store(trust, Identity(year) + Persons() + Allocations() + Income());
    EXPECT_THAT(DiagnosticsOf(trust), IsEmpty()) << year;
  }
}

// Every trust has a 30012. A missing one is an error from 2023, unless 30044 or 30628 has code 1.
TEST(TrustChecksOfEachYear, AMissing30012IsAWarningBefore2023OrWhereWaived) {
  // The message is 851 in all three cases, and only its list differs: A in 2022, B in 2024, and A
  // again in 2024 once 30044 has code 1.
  const struct {
    int year;
    std::string waiver;
    char list;
  } kCases[] = {{2022, "", 'A'}, {2024, "", 'B'}, {2024, Kw("30044", "1"), 'A'}};
  for (const auto& [year, waiver, list] : kCases) {
    const TestSession session(RT_T3, year);
    const Client trust = CreateClient();
    Store(trust, Identity(year) + Persons() + Allocations() + Income());
    // An empty text deletes the 30012 that the Store before it put there. ElementsAre with a
    // single matcher then also proves that the deletion brings up no second diagnostic.
    Store(trust, Kw("30012", "") + waiver);
    EXPECT_THAT(DiagnosticsOf(trust), ElementsAre(AllOf(Field(&Diagnostic::message, 851),
                                                        Field(&Diagnostic::list, list))))
        << year << waiver;
  }
}

TEST_F(TrustChecks, AMistakeIsReportedUntilItIsCorrected) {
  // Both entries are valid in form but wrong for this trust. 1184 goes with the year end: the test
  // of the order below has the same wrong number, leaves YEAR-END alone and gets 99 without 1184.
  Store(client_, Kw("TRUST-NUMBER", "T12-3456-78") + Kw("YEAR-END", "30-06-2024"));
  EXPECT_THAT(MessagesIn('A', client_), ElementsAre(99, 1184));
  // With the first values back, both messages have to go, as the checks judge what is stored now
  // and keep nothing from an earlier run.
  Store(client_, Kw("TRUST-NUMBER", "T12-3456-71") + Kw("YEAR-END", "31-12-2024"));
  EXPECT_THAT(DiagnosticsOf(client_), IsEmpty());
}

// The mistakes are stored in another order than the one in which they are reported: TRUST-NUMBER
// is among the last entries, yet its 99 is third in list A. Each list is compared by itself, so
// nothing is said about the order of a message in A against one in B.
TEST_F(TrustChecks, MistakesAreReportedInTheOrderOfTheRun) {
  session_.DataFolder().Write("setup.txt", "10934 = A123400\n");
  const std::string entity = Kw("30076", "1") + Kw("31199", "x") + Kw("31161", "1") +
                             Kw("31164", "T12-3456-78") + Kw("28903", "2");
  const std::string statement = Insert("12002", "7") + Kw("12302", "100") + Kw("13428(1)", "9") +
                                Kw("13768", "1") + Kw("13427", "01-01-1972");
  // 30232(32)/30235 addresses the 30235 that goes with the value 32 of 30232. With 401 there the
  // parts make 1001.10 and no longer 1000.30. The third allocation has no number behind it, and
  // brings the percentages to 101.
  const std::string amounts = Kw("30077", "1") + Kw("28595", "10") + Kw("28596", "12") +
                              Kw("30718", "5") + Kw("30232(32)/30235", "401") + Kw("30113", "19") +
                              Kw("30228", "1") + Allocation("1", "No Number", "1 1");
  // SPARE-CODES gets the code 2 twice, once by Kw and once by Insert. The empty 30771 takes away a
  // name that Persons stored.
  const std::string codes = Kw("30809", "1") + Kw("30771", "") + Kw("12489", "2") +
                            Kw("30616", "5") + Kw("30706", "1") + Kw("SPARE-ROW", "1") +
                            Kw("SPARE-CODES", "2") + Insert("SPARE-CODES", "2");
  Store(client_, entity + statement + amounts + codes + Kw("30471", "114") +
                     Kw("30121", "31-12-2023") + Kw("TRUST-NUMBER", "T12-3456-78") +
                     Kw("30039", "") + Kw("SPARE-ZIP-CODE", "x") + Kw("1002", "x"));
  // Repeated messages count. The three 1200 stand together while the three 851 stand apart, so a
  // list that was sorted by number or rid of its duplicates would fail here.
  EXPECT_THAT(MessagesIn('A', client_),
              ElementsAre(947, 328, 99, 1202, 1204, 662, 1200, 1200, 1200, 851, 985, 399, 927, 671,
                          1199, 851, 611, 577, 851, 129));
  EXPECT_THAT(MessagesIn('B', client_), ElementsAre(982, 475, 851, 99, 1143, 248, 646));
}

TEST(TrustChecksBefore2014, TheRuleOf30398HasItsPlaceInTheRun) {
  // The fixture is bound to 2024, so this test opens a session of its own and stores only the few
  // entries that it needs.
  const TestSession session(RT_T3, 2013);
  const Client client = CreateClient();
  Store(client, Kw("YEAR-END", "31-12-2013") + Kw("30012", "1234567892") + Kw("30243", "6") +
                    Kw("12002", "7") + Kw("12302", "5") + Kw("30800", "A123401") +
                    Kw("14525", "2") + Kw("12489", "2") + Kw("30616", "5") + Kw("30706", "1"));
  // In the run of 2024 above, 851 and 985 are neighbours in list A; here 1186 comes between them.
  EXPECT_THAT(MessagesIn('A', client), ElementsAre(851, 1186, 985));
}

}  // namespace
}  // namespace kvw1z::host
