/*
 * Covers CheckTables20890, which asks for the entries and limits that the code of a row brings,
 * and CheckCodes22780, which does the same for several other tables. The second method applies its
 * rules in one call, so each test sends only the entries its own rule needs. Dates and amounts are
 * chosen in neighbouring pairs, the last value that passes and the first that does not. Positions
 * with a second number name an entry within a row.
 */
#include <gtest/gtest.h>

#include "checks/t2/chk_t2.h"
#include "support/check_fixture.h"

namespace kvw1z {
namespace {

// clang-format off
TEST(T2ScheduleTables, RowsOf20890HaveWhatTheirCodeNeeds) {
  // 22145 and 22566 are included so that nothing but the size of 22150 can be reported. Against
  // 100, the most that passes is 33.36 in 2016 and 38.37 in 2017, and going over gives a different
  // finding in each year.
  const auto code4 = [](const char* amount22150) {
    return std::vector<Sent>{{20890, "4"}, {22160, "100"}, {22150, amount22150}, {22145, "x"}, {22566, "x"}};
  };
  // 100 fits 22160, but the 1 under code 10 makes 101 if it counts, as it does in 2020. In 2021 it
  // no longer counts, and the missing 22566 is reported instead.
  const std::vector<Sent> code10 = {{20890, "4"}, {22160, "100"}, {22150, "1"}, {22145, "x"}, {22140, "100"},
                                    New("22140(10)", "1")};
  ExpectFindings(&ChkT2::CheckTables20890, {
    {"codes 1, 3 and 5", 2024, {{20890, "1"}, {20940, "1"}, {22130, "1"}, New(20890, "3"), New(20890, "5")},
     {{963, kWarning2, At(22130)}, {852, kWarning2, At(20945, 2)}, {1024, kWarning2, At(22145, 3)}}},
    {"a bare code 4", 2021, {{20890, "4"}, {22140, "1"}},
     {{854, kError1, At(22160)}, {889, kWarning2, At(22140)}, {853, kWarning6, At(22150)}, {1024, kWarning2, At(22145)},
      {853, kWarning6, At(22566)}}},
    {"code 10 counts in 2020", 2020, code10, {{889, kWarning2, At(22140)}}},
    {"but not in 2021", 2021, code10, {{853, kWarning6, At(22566)}}},
    {"a third", 2016, code4("33.36"), {}},
    {"above a third", 2016, code4("33.37"), {{890, kWarning2, At(22150)}}},
    {"the later rate", 2017, code4("38.37"), {}},
    {"above the later rate", 2017, code4("38.38"), {{780, kWarning2, At(22150)}}},
  });
}

TEST(T2ScheduleTables, RowsOf22780HaveWhatTheirCodeNeeds) {
  // The first two dates lie a day apart, and only the later, under code 3, leads to a finding. In
  // the last row the first 26362 has its 28641 and the second does not, which gives the finding at
  // (4, 2).
  const auto endingOn = [](const char* yearEnd) {
    return std::vector<Sent>{{20010, yearEnd}, {22780, "2"}, {22900, "02-12-2014"}, New(22780, "3"),
                             {22900, "03-12-2014"}, New(22780, "8"), New(22780, "38"), {26362, "A"}, {28641, "1"},
                             New(26362, "B")};
  };
  // Code 4 accepts dates up to 12 June 2003, code 20 dates from the 13th. A date stored blank
  // sorts before both, so it suits code 4 and fails code 20, while a date not sent at all is not
  // checked. With code 7, only the 22930 of code 1 is reported, not the two of code 3.
  ExpectFindings(&ChkT2::CheckCodes22780, {
    {"dates that suit", 2024,
     {{22780, "4"}, {22900, "12-06-2003"}, New(22780, "20"), {22900, "13-06-2003"}, New(22780, "20")}, {}},
    {"dates that do not", 2024, {{22780, "4"}, {22900, "13-06-2003"}, New(22780, "20"), {22900, "12-06-2003"}},
     {{1118, kWarning2, At(22900)}, {1118, kWarning2, At(22900, 2)}}},
    {"a blank date is an early one", 2024,
     {{22780, "4"}, {22900, "01-01-2024"}, New(22780, "20"), {22900, "01-01-2024"}, Stored(At(22900), ""),
      Stored(At(22900, 2), "")},
     {{1118, kWarning2, At(22900, 2)}}},
    {"amounts", 2024,
     {{22780, "7"}, {"22930(3)", "50"}, New("22930(1)", "50"), New("22930(3)", "60"), New(22780, "21"), New(22780, "23")},
     {{904, kError1, At(22930, 1, 2)}, {903, kError1, At(22930, 2)}, {1115, kError1, At(22780, 3)}}},
    {"ending on 1 December 2015", 2015, endingOn("01-12-2015"), {}},
    {"tax year 2014", 2014, endingOn("02-12-2015"), {}},
    {"ending a day later", 2015, endingOn("02-12-2015"),
     {{851, kWarning6, At(28640, 2)}, {851, kWarning6, At(28640, 3)}, {851, kWarning6, At(28640, 4)},
      {851, kWarning6, At(28641, 4, 2)}}},
    {"26150", 2024, {{26150, "1"}, {26105, "x"}, New(26150, "2")}, {{1004, kWarning2, At(26105, 2)}}},
  });
}

// Close neighbours of the refused codes are sent too and pass: 3 in 27334, though it is refused in
// 27335, and 14 in 26109, where 15 is refused.
TEST(T2ScheduleTables, SomeCodesMayNotBeUsed) {
  ExpectFindings(&ChkT2::CheckCodes22780, {
    {"all of them", 2024,
     {{25100, "4"}, {27334, "2"}, New(27334, "3"), {27335, "3"}, {21050, "8"}, {"26114(99)", "1"}, {"26112(99)", "1"},
      {"26109(14)", "1"}, {"26109(15)", "1"}},
     {{1113, kError1, At(27335)}, {1114, kError5, At(27334)}, {1114, kError5, At(26109, 1, 2)},
      {1114, kError5, At(26112)}, {1114, kError5, At(26114)}}},
  });
}

TEST(T2ScheduleTables, LinkedDatesSuitTheirCode) {
  const auto dates = [](int ownerKw, int dateKw) {
    // Both codes get the same two dates, either side of the change from 4 to 5 December 2006. In
    // 2007 code 1 may not have the later one, nor code 2 the earlier. In 2006, 27335 is not
    // checked, and 27334 with code 1 fails on both dates.
    return std::vector<Sent>{{25100, "4"}, {ownerKw, "1"}, {dateKw, "04-12-2006"}, New(dateKw, "05-12-2006"),
                             New(ownerKw, "2"), {dateKw, "04-12-2006"}, New(dateKw, "05-12-2006")};
  };
  ExpectFindings(&ChkT2::CheckCodes22780, {
    {"27335 in 2006", 2006, dates(27335, 22883), {}},
    {"27335 in 2007", 2007, dates(27335, 22883), {{1116, kWarning2, At(22883, 1, 2)}, {1116, kWarning2, At(22883, 2)}}},
    {"27334 in 2006", 2006, dates(27334, 27345), {{1117, kWarning2, At(27345)}, {1117, kWarning2, At(27345, 1, 2)}}},
    {"27334 in 2007", 2007, dates(27334, 27345), {{1117, kWarning2, At(27345, 1, 2)}, {1117, kWarning2, At(27345, 2)}}},
  });
}

// The notice stands where the missing value would be added: second when 28114 already holds
// another value, first when it is empty. The amount must be in the same row of 21050 as the code;
// one in another row does not count. Without a 28114 or 26115 nothing is asked. Code 2 is asked
// only up to 2020 here.
TEST(T2ScheduleTables, Code26101CallsFor28114) {
  const std::vector<Sent> code2 = {{21050, "8"}, {26101, "2"}, {26115, "1"}};
  ExpectFindings(&ChkT2::CheckCodes22780, {
    {"after the last value", 2024, {{21050, "8"}, {"26112(1)", "1"}, {26101, "1"}, {28114, "2"}},
     {{850, kNotice7, At(28114, 1, 2)}}},
    {"it is there", 2024, {{21050, "8"}, {26101, "1"}, {26115, "1"}, {28114, "1"}}, {}},
    {"nothing is linked", 2024, {{21050, "8"}, {"26112(1)", "1"}, {26101, "1"}}, {}},
    {"the code of its own class row", 2024, {{21050, "8"}, New(21050, "10"), {"26112(1)", "1"}, {26101, "1"}, {28114, "2"}},
     {{850, kNotice7, At(28114, 1, 2)}}},
    {"not that of another", 2024, {{21050, "8"}, {"26112(1)", "1"}, New(21050, "10"), {26101, "1"}, {28114, "2"}}, {}},
    {"26114 is for code 2", 2020, {{21050, "8"}, {"26114(1)", "1"}, {26101, "1"}, {28114, "2"}}, {}},
    {"code 2 in 2020", 2020, code2, {{850, kNotice7, At(28114)}}},
    {"code 2 in 2021", 2021, code2, {}},
  });
}
// clang-format on

}  // namespace
}  // namespace kvw1z
