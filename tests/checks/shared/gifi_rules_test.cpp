/*
 * Tests the rules on GIFI statements: which statements must be present, which signs and limits
 * their lines keep, whether balance sheets balance and whether totals agree with the return. Lines
 * come in two ways. Some cases enter them as values under 26904; others build the check object on
 * a table of items, each with a line, a schedule and an amount, and enter only what the table is
 * compared with. Most tests run corporations and partnerships side by side, as messages, years and
 * rounding differ between them.
 */
#include "checks/shared/gifi_rules.h"

#include <gtest/gtest.h>

#include "checks/t2/chk_t2.h"
#include "checks/t5013/chk_t5013.h"
#include "support/check_fixture.h"

namespace kvw1z {
namespace {

template <typename Checks>
void ExpectWithTable(const std::vector<GifiItem>& items, const std::vector<CheckCase>& cases) {
  // The table goes in when the object is made, so one object serves all cases of a call. That
  // needs the ExpectFindings overload that takes a ready object and a call, instead of a pointer
  // to a method.
  Checks chk{GifiTable(items)};
  ExpectFindings(
      kReturnTypeOf<Checks>, chk, [&] { chk.CheckGifi(); }, cases);
}

// A balance sheet, an income statement and a statement of code 6, then these.
std::vector<Sent> StatementsAnd(std::initializer_list<Sent> more) {
  // These take rows 1 to 3 of 26903, so the first statement that a test adds is row 4. Expected
  // places such as At(26903, 4) depend on this.
  std::vector<Sent> values = {{26901, "1"}, {26903, "1"}, New(26903, "3"), New(26903, "6")};
  values.insert(values.end(), more);
  return values;
}

Finding AtGifi(int message) { return {message, kNotice9, At(26901)}; }

// clang-format off
TEST(Gifi, TheStatementsThatAreNeededAreThere) {
  // A 26903 of 5 alone announces statements without the balance sheet, income statement and code
  // 6, so each absence is reported at 26901.
  const std::vector<Sent> summaryOnly = {{26901, "1"}, {26903, "5"}, {20120, "1"}, {20507, "1"}, {26906, "2"}};
  // Without 26901 nothing is demanded. In the case of 27353, three codes give two findings, both
  // at row 3 of 26903, the statement of code 6, and a filled 26905 removes them. 1096 falls on the
  // row with the lowest code; it is a kWarning2, so a mark on that row waives it.
  ExpectFindings(&ChkT2::CheckGifi, {
    {"no statements are announced", 2024, {{26903, "5"}}, {}},
    {"up to 1998", 1998, summaryOnly, {}},
    {"a summary only", 1999, summaryOnly,
     {AtGifi(1094), AtGifi(1095), AtGifi(1166), AtGifi(1022), {1031, kNotice10, At(26901)}}},
    {"all of them", 2024,
     StatementsAnd({New(26903, "2"), New(26903, "4"), New(26903, "5"), {20120, "1"}, {20507, "1"}}), {}},
    {"27353", 2024, StatementsAnd({{27353, "2"}, New(27353, "3"), New(27353, "4")}),
     {{1023, kNotice9, At(26903, 3)}, {1023, kNotice9, At(26903, 3)}}},
    {"27353 with 26905", 2024, StatementsAnd({{27353, "2"}, {26905, "x"}}), {}},
    {"code 1 in 2015", 2015, StatementsAnd({{26906, "3"}, New(26906, "1")}), {}},
    {"code 1 in 2016", 2016, StatementsAnd({{26906, "3"}, New(26906, "1")}), {{851, kWarning6, At(26912, 2)}}},
    {"the lowest code", 2024, StatementsAnd({{26906, "5"}, New(26906, "3")}), {{1096, kWarning2, At(26906, 2)}}},
    {"though it is marked", 2024, StatementsAnd({{26906, "5"}, New(26906, "3"), Marked(At(26906, 2))}), {}},
  });
  // A partnership is tested for 1998 as well, where the same values bring a corporation no
  // finding.
  ExpectFindings(&ChkT5013::CheckGifi, {
    {"a summary only", 1998, summaryOnly, {AtGifi(1094), AtGifi(1095), AtGifi(1022)}},
    {"code 1", 2024, StatementsAnd({{26906, "3"}, New(26906, "1")}), {}},
  });
}

TEST(Gifi, LinesKeepTheirSignsAndLimits) {
  // A total line reaches the checks only from a record, where a mark keeps it.
  const std::vector<Sent> negative = {{26903, "3"}, {"26904(9282)", "-1"}, {"26904(8303)", "-1"}, {"26904(9650)", "-1"},
                                      {"26904(8300)", "1"}, Stored(At(26904, 1, 5), "-1", "8089"),
                                      Stored(At(26904, 1, 6), "-1", "2599")};
  const auto at = [](int subRow) { return At(26904, 1, subRow); };
  const std::vector<Sent> dividends = {{26903, "1"}, {"26904(3700)", "1"}, {"26904(3701)", "1"}};
  ExpectFindings(&ChkT2::CheckGifi, {
    {"negative in 2015", 2015, negative,
     {{1061, kWarning2, at(1)}, {1101, kNotice9, at(3)}, {1071, kWarning2, at(5)}, {1072, kWarning2, at(6)}}},
    {"negative in 2016", 2016, {{26903, "3"}, {"26904(8303)", "-1"}}, {{837, kWarning2, at(1)}}},
    {"allowances", 2024,
     {{26903, "1"}, {"26904(1061)", "5.01"}, {"26904(1060)", "5"}, {"26904(1062)", "-9"}, {"26904(1063)", "-8"},
      {"26904(1064)", "1"}, {"26904(1065)", "2"}},
     {{1142, kNotice9, at(1)}, {1148, kNotice9, at(4)}, {1149, kNotice9, at(6)}}},
    {"equal, or in another statement", 2024,
     {{26903, "1"}, {"26904(1060)", "5"}, {"26904(1061)", "5"}, New(26903, "2"), {"26904(1061)", "9"}}, {}},
    {"lines 3700 and 3701 in 2020", 2020, dividends, {}},
    {"in 2021, once", 2021, dividends, {{588, kWarning6, At(22200)}}},
    {"with 22200", 2021, {{22200, "1"}, {26903, "1"}, {"26904(3700)", "1"}}, {}},
    {"in the opening balance sheet", 2021, {{26903, "2"}, {"26904(3700)", "1"}}, {}},
  });
  ExpectFindings(&ChkT5013::CheckGifi, {
    {"negative", 2024, negative, {{1061, kWarning2, at(1)}, {1101, kNotice9, at(3)}, {1072, kWarning2, at(6)}}},
    {"lines 3700 and 3701", 2024, dividends, {}},
  });
}

TEST(Gifi, BalanceSheetsBalance) {
  const std::vector<Sent> sheets = StatementsAnd({New(26903, "2")});
  const Place closing = At(26903, 1);
  // The third and fourth numbers are whole units and cents: 300.30 against 100.10 + 200.20. Added
  // as plain doubles and compared exactly, such sums could miss each other.
  const std::vector<GifiItem> balanced = {{2599, 100, 300, 30}, {3499, 100, 100, 10}, {3620, 100, 200, 20}};
  ExpectWithTable<ChkT2>(balanced, {{"as decimal numbers", 2024, sheets, {}}});
  // Schedule 100 belongs to the sheet of code 1 and 101 to that of code 2. The lone 5 in 101
  // therefore leaves row 4 out of balance and row 1 untouched.
  ExpectWithTable<ChkT2>({{2599, 101, 5}}, {
    {"each sheet has its own schedule", 2024, sheets, {{1162, kNotice9, At(26903, 4)}}},
  });
  // The closing sheet of a partnership takes no account of 3620, so the table that balanced for a
  // corporation fails here. The year decides the message.
  ExpectWithTable<ChkT5013>(balanced, {
    {"2014", 2014, sheets, {{1190, kNotice9, closing}}},
    {"2015", 2015, sheets, {{1185, kNotice9, closing}}},
  });
  // 3575 balances the closing sheet but not the opening one, although both hold the same amounts.
  ExpectWithTable<ChkT5013>({{2599, 100, 5}, {3575, 100, 5}, {2599, 101, 5}, {3575, 101, 5}}, {
    {"the opening one goes by 3620", 2015, sheets, {{1162, kNotice9, At(26903, 4)}}},
  });
  // Rounded to cents both amounts are 100.00; unrounded they differ by 0.003.
  const std::vector<GifiItem> nearly = {{2599, 100, 0, 0, "100.004"}, {3499, 100, 0, 0, "100.001"}};
  ExpectWithTable<ChkT2>(nearly, {{"a corporation does not round", 2024, sheets, {{1097, kNotice9, closing}}}});
  ExpectWithTable<ChkT5013>(nearly, {{"a partnership does", 2024, sheets, {}}});
}

TEST(Gifi, TotalsAgreeWithTheReturn) {
  ExpectFindings(&ChkT2::CheckGifi, {{"an empty table", 2024, {{22050, "500"}, {"22060(1)", "5"}}, {}}});
  // The rows of 22050 are added before the comparison: 100.10 + 200.20 meets 300.30, and 200.19
  // falls a cent short.
  ExpectWithTable<ChkT2>({{9999, 125, 300, 30}}, {
    {"as decimal numbers", 2024, {{22050, "100.10"}, New(22050, "200.20")}, {}},
    {"a cent short", 2024, {{22050, "100.10"}, New(22050, "200.19")}, {{1093, kNotice9, At(22050)}}},
  });
  // Schedules are added from 125 upwards until one is absent: 1 + 2 = 3, and the 4 in 128 lies
  // behind the missing 127. A 22050 of 7 would be right only if the gap were skipped. For 8232, 5
  // in 27063 less 2 in 27062 gives its 3; without the 5 the finding goes to 27063, though the 2
  // stands in 27062.
  ExpectWithTable<ChkT2>({{9999, 125, 1}, {9999, 126, 2}, {9999, 128, 4}, {9999, 100, 8}, {8232, 125, 3}}, {
    {"statements up to the gap", 2024, {{22050, "3"}, {"27063(94)", "5"}, {"27062(34)", "2"}}, {}},
    {"8232 stays on its side", 2024, {{22050, "7"}, {"27062(34)", "2"}},
     {{1093, kNotice9, At(22050)}, {1079, kNotice9, At(27063)}}},
  });

  const std::vector<GifiItem> sums = {{9990, 125, 1}, {9995, 125, 1}, {9791, 125, 1}, {8650, 125, 1}, {9832, 125, 1},
                                      {9282, 125, 1}};
  // Entered in this order, 22065(3) is sub-row 1 and 22065(2) sub-row 2, which is where 1075 and
  // 1076 point. 22060 is left empty, and its findings use its first place.
  const std::vector<Sent> carried = {{"22065(3)", "1"}, {"22065(2)", "2"}};
  const Finding first = {1075, kNotice9, At(22065)};
  const Finding second = {1076, kNotice9, At(22065, 1, 2)};
  const Finding last = {1090, kNotice9, At(27062)};
  ExpectWithTable<ChkT2>(sums, {
    {"sums", 2024, carried, {{1073, kWarning2, At(22060)}, {1074, kWarning2, At(22060)}, first, second, last}},
  });
  ExpectWithTable<ChkT5013>(sums, {
    {"sums", 2024, {{"22065(1)", "1"}, {"22065(2)", "1"}},
     {{1193, kWarning2, At(22060)}, {1077, kNotice9, At(22065)}, last}},
  });
}

// A positive net amount is expected in 27063 and a negative one in 27062, each less what stands on
// the other side. Both tables meet the same entries, so the messages differ by sign alone.
TEST(Gifi, TheSignOfANetAmountChoosesItsMessage) {
  const std::vector<GifiItem> gains = {{9609, 125, 5}, {9615, 125, 5}, {9616, 125, 5}};
  const std::vector<GifiItem> losses = {{8232, 125, -5}, {8210, 125, -5}, {8235, 125, -5}, {8234, 125, -5}};
  const std::vector<Sent> entered = {{"27062(1)", "1"}, {"27062(30)", "1"}, {"27063(1)", "1"}, {"27063(87)", "1"}};
  const auto onLosses = [](int message, int subRow) { return Finding{message, kNotice9, At(27062, 1, subRow)}; };
  const auto onGains = [](int message, int subRow) { return Finding{message, kNotice9, At(27063, 1, subRow)}; };
  // From 2016 message 1173 replaces 1088, and 9616 brings 1176 besides. In the agreeing case 6 in
  // 27063(87) less 1 in 27062(6) makes the 5 of the table.
  ExpectWithTable<ChkT2>(gains, {
    {"2015", 2015, entered, {onLosses(1080, 2), onGains(1088, 2)}},
    {"2016", 2016, entered, {onLosses(1080, 2), onGains(1173, 2), onGains(1176, 1)}},
    {"agreeing", 2016, {{"27063(92)", "5"}, {"27063(87)", "6"}, {"27062(6)", "1"}, {"27063(96)", "5"}}, {}},
  });
  ExpectWithTable<ChkT2>(losses, {
    {"2016", 2016, entered, {onLosses(1078, 1), onLosses(1081, 2), onGains(1174, 2), onLosses(1175, 1)}},
  });
  // A partnership gets 1089 where the corporation above gets 1174, and nothing in place of 1175.
  ExpectWithTable<ChkT5013>(losses, {
    {"2016", 2016, entered, {onLosses(1078, 1), onLosses(1081, 2), onGains(1089, 2)}},
  });
}
// clang-format on

}  // namespace
}  // namespace kvw1z
