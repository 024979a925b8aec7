/*
 * Checks the taxable amounts and credits of dividend slips against the actual dividends, and then
 * which amounts must stand together. The federal amounts are tested by kind of dividend, the
 * Quebec ones as a total over both kinds. Where a finding carries text, it shows the calculated
 * amount first and the entered one in brackets. The tax year selects the rates and decides whether
 * a rule applies, so cases often repeat the same entries for neighbouring years.
 */
#include <gtest/gtest.h>

#include "checks/t1/chk_t1.h"
#include "support/check_fixture.h"

namespace kvw1z {
namespace {

const Sent kSlip = {12461, "1"};
const Sent kQuebec = {703, "1"};

// clang-format off
TEST(DividendSlips, EachYearHasItsRates) {
  // For dividends of 100,000 of each kind.
  struct Amounts { int year; const char *eligible, *eligibleCredit, *other, *otherCredit, *quebec, *quebecCredit; };
  // The Quebec total is the sum of the two federal taxable amounts: 145,000 + 125,000 = 270,000 in
  // 2009, and 138,000 + 115,000 = 253,000 from 2019. A changed rate for either kind therefore has
  // to change two columns.
  constexpr Amounts kYears[] = {
      {2009, "145000", "27500", "125000", "16667", "270000", "27255"},
      {2010, "144000", "25882", "125000", "16667", "269000", "27136"},
      {2011, "141000", "23174", "125000", "16667", "266000", "26779"},
      {2012, "138000", "20727", "125000", "16667", "263000", "26422"},
      {2015, "138000", "20727", "118000", "13000", "256000", "24741"},
      {2017, "138000", "20727", "117000", "12310", "255000", "24670"},
      {2018, "138000", "20727", "116000", "11636", "254000", "23652"},
      {2019, "138000", "20727", "115000", "10385", "253000", "22639"},
      {2020, "138000", "20727", "115000", "10385", "253000", "21631"},
      {2021, "138000", "20727", "115000", "10385", "253000", "20757"},
      {2026, "138000", "20727", "115000", "10385", "253000", "20079"},
  };
  for (const Amounts& a : kYears) {
    // The case has the same name in each round, so the trace is what tells which year failed.
    SCOPED_TRACE(a.year);
    ExpectFindings(&ChkT1::CheckDividendSlips, {
      {"a full slip", a.year,
       {kSlip, {14903, "100000"}, {14904, a.eligible}, {14905, a.eligibleCredit}, {12428, "100000"}, {12429, a.other},
        {12430, a.otherCredit}, {14873, a.quebec}, {14874, a.quebecCredit}}, {}},
    });
  }
}

TEST(DividendSlips, FederalAmountsFollowFromTheDividends) {
  ExpectFindings(&ChkT1::CheckDividendSlips, {
    {"the credit follows the entered taxable amount", 2025, {kSlip, {14903, "100"}, {14904, "200"}, {14905, "20.73"}},
     {{62, kWarning2, At(14904), " $ 138.00  ($ 200.00)"}, {63, kWarning2, At(14905), " $ 30.04  ($ 20.73)"}}},
    {"other dividends", 2025, {kSlip, {12428, "100"}, {12429, "114"}, {12430, "9"}},
     {{64, kWarning2, At(12429), " $ 115.00  ($ 114.00)"}, {65, kWarning2, At(12430), " $ 10.29  ($ 9.00)"}}},
    {"no taxable amount", 2025, {kSlip, {12428, "600"}, New(12428, "400"), {12430, "103.85"}}, {}},
    {"no actual amount", 2025, {kSlip, {14904, "138"}}, {}},
    {"not compared in 2006", 2006, {kSlip, {12428, "100"}, {12429, "200"}}, {}},
    {"2005, at the limit", 2005, {kSlip, {12428, "100.4"}, {12429, "125.6"}}, {}},
    {"2005, above", 2005, {kSlip, {12428, "100.4"}, {12429, "125.61"}}, {{757, kWarning2, At(12429)}}},
  });
}

TEST(DividendSlips, QuebecTotalsPreferTheQuebecDividends) {
  // In 2024 the total is (1,000 + 1,000) x 1.38 + 1,000 x 1.15 = 3,910, from 14907, 16409 and
  // 16410; the federal 9,000 and 2,000 take no part. In 2017 16410 earns no credit, so the 2,000
  // of 12428 steps in for it there: 1,380 x 11.9% + 2,340 x 7.05% = 164.22 + 164.97 = 329.19.
  const std::vector<Sent> slip = {kQuebec, kSlip, {14903, "9000"}, {14907, "1000"}, {16409, "1000"},
                                  {12428, "2000"}, {16410, "1000"}, {14873, "1"}, {14874, "1"}};
  ExpectFindings(&ChkT1::CheckDividendSlips, {
    {"the further amounts keep their rates", 2024, slip,
     {{66, kWarning2, At(14873), " $ 3,910.00  ($ 1.00)"}, {67, kWarning2, At(14874), " $ 406.75  ($ 1.00)"}}},
    {"they earn no credit before 2018", 2017, slip,
     {{66, kWarning2, At(14873), " $ 3,930.00  ($ 1.00)"}, {67, kWarning2, At(14874), " $ 329.19  ($ 1.00)"}}},
  });
}

// Without the Quebec code in 703, finding 50 names just the first gap, in the order dividends,
// total, credit. With it, 51 asks for the counterpart of the same kind: 14903 pairs with 14907,
// and 12428 with 14906. A taxable amount or a credit is enough to make a kind count as present, as
// 12429 and 12430 show.
TEST(DividendSlips, FederalAndQuebecAmountsCameTogetherUntil2010) {
  ExpectFindings(&ChkT1::CheckDividendSlips, {
    {"no actual amount", 2006, {kSlip, {14874, "1"}}, {{50, kError1, At(14907)}}},
    {"no totals", 2007, {kSlip, {14906, "1"}}, {{50, kError1, At(14873)}}},
    {"no credit", 2006, {kSlip, {14907, "1"}, {14873, "1"}}, {{50, kError1, At(14874)}}},
    {"federal only", 2006, {kQuebec, kSlip, {12430, "1"}}, {{51, kError1, At(14906)}}},
    {"one of each", 2008, {kQuebec, kSlip, {14907, "1"}, {12429, "1"}},
     {{51, kError1, At(14903)}, {51, kError1, At(14906)}}},
    {"the reverse", 2010, {kQuebec, kSlip, {14903, "1"}, {14906, "1"}},
     {{51, kError1, At(14907)}, {51, kError1, At(12428)}}},
    {"2011", 2011, {kQuebec, kSlip, {14903, "1"}, {14906, "1"}}, {}},
  });
}
// clang-format on

}  // namespace
}  // namespace kvw1z
