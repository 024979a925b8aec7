/*
 * Tests CheckCodes25100, which looks at the related parties, one row of 25100 for each. It asks
 * for the entries their codes call for, compares their numbers with each other and with the
 * filer's, and adds up amounts over the rows. Findings about one party carry its row, while those
 * about a total or a list kept beside the parties carry no row of their own.
 */
#include <gtest/gtest.h>

#include "checks/t2/chk_t2.h"
#include "support/check_fixture.h"

namespace kvw1z {
namespace {

// clang-format off
TEST(T2RelatedParties, EachCodeAsksForItsEntries) {
  // 22113 is missing once, but two parties need it, so the same finding is expected twice. For
  // code 4 either 21903 or 27341 will do, and the text says so in row 1; code 7 insists on 21903,
  // so 27341 does not help row 3.
  ExpectFindings(&ChkT2::CheckCodes25100, {
    {"22113, once for each party", 2012, {{25100, "1"}, New(25100, "3")},
     {{851, kNotice7, At(22113)}, {851, kNotice7, At(22113)}}},
    {"no longer in 2013", 2013, {{25100, "1"}}, {}},
    {"22810 with jurisdiction 9", 2003, {{20120, "9"}, {22113, "x"}, {25100, "2"}}, {{851, kWarning6, At(22810)}}},
    {"not with another", 2003, {{20120, "8"}, {22113, "x"}, {25100, "2"}}, {}},
    {"Quebec numbers", 2024, {{20120, "2"}, {25100, "4"}, New(25100, "4"), {27341, "x"}, New(25100, "7"), {27341, "x"}},
     {{851, kWarning6, At(21903), " or KW27341"}, {851, kWarning6, At(21903, 3)}}},
    {"not in 2023", 2023, {{20120, "2"}, {25100, "4"}}, {}},
  });
}

TEST(T2RelatedParties, BusinessNumbersAreDistinct) {
  // The three parties share the filer's own number. Row 1 gives 1167, row 2 gives 1167 and also
  // 1168 for repeating row 1, and row 3, with code 4, gives neither.
  const std::vector<Sent> twiceOwn = {
      {20120, "1"}, {20030, "123456782RC0001"}, {25100, "2"}, {21700, "123456782RC0001"},
      New(25100, "3"), {21700, "123456782RC0001"}, New(25100, "4"), {21700, "123456782RC0001"}};
  // "PE" is not a number and may be repeated. Where the filer has no number, 0 stands for it in
  // the comparison, so a party with "0" is reported as the filer itself.
  ExpectFindings(&ChkT2::CheckCodes25100, {
    {"the filer's, twice", 2014, twiceOwn,
     {{1167, kNotice7, At(21700)}, {1167, kNotice7, At(21700, 2)}, {1168, kNotice7, At(21700, 2)}}},
    {"not in 2013", 2013, twiceOwn, {}},
    {"PE may repeat", 2024, {{25100, "2"}, {21700, "PE"}, New(25100, "2"), {21700, "PE"}}, {}},
    {"a filer without a number has 0", 2024, {{25100, "1"}, {21700, "0"}}, {{1167, kNotice7, At(21700)}}},
  });
}

// Row 1 is fixed at 2,000,000 under code 1 and counts. The parameters describe row 2: whether it
// counts, its code and its amount.
std::vector<Sent> TwoShares(const char* counts, const char* code, const char* amount) {
  return {{25100, "2"}, {27735, "1"}, {27997, "1"}, {27290, "2000000"},
          New(25100, "3"), {27735, counts}, {27997, code}, {27290, amount}};
}

TEST(T2RelatedParties, ShareThreeMillionForEachCode) {
  // 2,000,000 + 1,000,000 is exactly the limit and passes; one cent more is reported at row 2,
  // where the sum goes over it. Amounts are added per code of 27997, and where 27735 is 1, so a
  // code of 2 or a 27735 of 2 leaves row 1 alone with its 2,000,000.
  ExpectFindings(&ChkT2::CheckCodes25100, {
    {"above", 2015, TwoShares("1", "1", "1000000.01"), {{772, kWarning2, At(27290, 2)}}},
    {"at the limit", 2015, TwoShares("1", "1", "1000000"), {}},
    {"another code", 2015, TwoShares("1", "2", "2000000"), {}},
    {"a party that does not count", 2015, TwoShares("2", "1", "2000000"), {}},
    {"2014", 2014, TwoShares("1", "1", "2000000"), {}},
  });
}

TEST(T2RelatedParties, ReferencesAndPeriods) {
  // 24020 must repeat the name in 22880 of a party with code 4, letter for letter: "OAK" does not
  // match "Oak". Counted from 01-01-2019, 07-01-2020 is 371 days later and still allowed,
  // 08-01-2020 is 372 and gives 1137; the day before the start gives 1136.
  ExpectFindings(&ChkT2::CheckCodes25100, {
    {"no party of code 4", 2020, {{25100, "1"}, {22880, "Oak"}, {24020, "Oak"}}, {{1099, kWarning2, At(24020)}}},
    {"another name", 2020, {{25100, "4"}, {22880, "Oak"}, {24020, "Oak"}, New(24020, "OAK")},
     {{1100, kWarning2, At(24020, 2)}}},
    {"a day before, 371 and 372 days after", 2020,
     {{25100, "1"}, {22683, "01-01-2019"}, {22810, "31-12-2018"}, New(22810, "07-01-2020"), New(22810, "08-01-2020")},
     {{1136, kNotice7, At(22810)}, {1137, kNotice3, At(22810, 1, 3)}}},
  });
}

TEST(T2RelatedParties, TotalsStayWithinTheLimitOfTheYear) {
  // A single entry that is 1 above the limit of 2003 to 2005, for each of the two keywords.
  const std::vector<Sent> one = {{21720, "500001"}, {22803, "50000001"}};
  // The same totals split over two entries, 500000 + 1 and 50000000 + 1. None of the entries is
  // above the limit of those years by itself, so the findings show that they are added up.
  const std::vector<Sent> two = {{21720, "500000"}, New(21720, "1"), {22803, "50000000"}, New(22803, "1")};
  // The finding lies on the first entry, even where the total comes from two.
  const auto at21720 = [](int message) { return Finding{message, kNotice3, At(21720)}; };
  const auto at22803 = [](int message) { return Finding{message, kNotice3, At(22803)}; };
  // The message depends on the year and on whether one entry or several make up the total. In 2006
  // the limit of 21720 is 300,000: 299999.90 + 0.10 passes and 300000 + 0.01 does not, and 22803
  // is no longer reported from then on. For 26858 the date in 20010 decides: 400,001 is reported
  // up to 20-02-2007 and not on the day after.
  ExpectFindings(&ChkT2::CheckCodes25100, {
    {"2002", 2002, one, {}},
    {"2003, one", 2003, one, {at21720(1122), at22803(1125)}},
    {"2003, two", 2003, two, {at21720(1123), at22803(1126)}},
    {"2004", 2004, one, {at21720(1138), at22803(1127)}},
    {"2005", 2005, two, {at21720(1139), at22803(1128)}},
    {"2006, one", 2006, one, {at21720(1150)}},
    {"2006, a cent above", 2006, {{21720, "300000"}, New(21720, "0.01")}, {at21720(1151)}},
    {"2006, at the limit", 2006, {{21720, "299999.90"}, New(21720, "0.10")}, {}},
    {"2007", 2007, one, {at21720(1152)}},
    {"2008", 2008, two, {at21720(1153)}},
    {"2009", 2009, one, {at21720(1160)}},
    {"2024", 2024, two, {at21720(1161)}},
    {"26858, one", 2007, {{20010, "20-02-2007"}, {26858, "400001"}}, {{1155, kWarning2, At(26858)}}},
    {"26858, two", 2007, {{20010, "20-02-2007"}, {26858, "400000"}, New(26858, "1")}, {{1156, kWarning2, At(26858)}}},
    {"26858, a day later", 2007, {{20010, "21-02-2007"}, {26858, "400001"}}, {}},
  });
}
// clang-format on

}  // namespace
}  // namespace kvw1z
