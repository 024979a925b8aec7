/*
 * Recalculates the pension, employment insurance and parental insurance deductions of payroll
 * slips and tests which of them must, may or must not be present. Helpers build a slip from an
 * income and further boxes, either outside Quebec or in it. Expected amounts depend on the tax
 * year, the province of the slip, the birth date and the exemptions. Findings with text show the
 * calculated amount first and the entered one in brackets. Cases about one deduction exempt the
 * slip from the others, which would otherwise add findings of their own.
 */
#include <gtest/gtest.h>

#include "checks/t1/chk_t1.h"
#include "support/check_fixture.h"

namespace kvw1z {
namespace {

// A slip of a resident of a province other than Quebec.
std::vector<Sent> Slip(const char* income, std::vector<Sent> boxes,
                       const char* birthDate = "15-06-1980") {
  // These entries must come first: boxes may start a second slip, and its income and province
  // would otherwise be taken for those of the first.
  boxes.insert(boxes.begin(), {{703, "7"}, {108, birthDate}, {15079, income}});
  return boxes;
}

std::vector<Sent> QuebecSlip(const char* income, std::vector<Sent> boxes) {
  // The slip's own province goes into the boxes and so follows the 703 of the return, which stays
  // 7. It is the slip's province that decides the deductions.
  boxes.insert(boxes.begin(), {12469, "1"});
  return Slip(income, boxes);
}

// Each exemption opens its own instance of 14317, so that several can stand side by side on one
// slip.
const Sent kNoPension = New(14317, "2");
const Sent kNoEi = New(14317, "3");
const Sent kNoParental = New(14317, "5");

// clang-format off
TEST(PayrollSlips, TheMaximumDeductionsOfEachYearPass) {
  struct Maximums { int year; const char *cpp, *qpp, *secondTier, *ei, *quebecEi, *parental; };
  // An income of 150,000 exceeds the ceilings, so these are flat maximums: for 2024, (68,500 -
  // 3,500) x 5.95% = 3,867.50 and (73,200 - 68,500) x 4% = 188. The row for 2027 repeats 2026,
  // because a later year uses the last known figures. A new year needs a row here and a new repeat
  // after it.
  constexpr Maximums kPublished[] = {
      {2007, "1989.90", "1989.90", "0",   "720.00",  "584.00", "245.44"},
      {2012, "2306.70", "2341.65", "0",   "839.97",  "674.73", "368.94"},
      {2019, "2748.90", "2991.45", "0",   "860.22",  "663.75", "402.39"},
      {2023, "3754.45", "4038.40", "0",   "1002.45", "781.05", "449.54"},
      {2024, "3867.50", "4160.00", "188", "1049.12", "834.24", "464.36"},
      {2025, "4034.10", "4339.20", "396", "1077.48", "860.67", "484.12"},
      {2026, "4230.45", "4479.30", "416", "1123.07", "895.70", "442.90"},
      {2027, "4230.45", "4479.30", "416", "1123.07", "895.70", "442.90"},
  };
  for (const auto& [year, cpp, qpp, secondTier, ei, quebecEi, parental] : kPublished) {
    SCOPED_TRACE(year);
    ExpectFindings(&ChkT1::CheckPayrollSlips, {
      {"outside Quebec", year, Slip("150000", {{13908, cpp}, {17033, secondTier}, {13099, ei}}), {}},
      {"in Quebec", year,
       QuebecSlip("150000", {{13096, qpp}, {17034, secondTier}, {13099, quebecEi}, {14833, parental}}), {}},
    });
  }
}

// For 50,000 in 2024, (50,000 - 3,500) x 5.95% = 2,766.75 is due; 0.99 more passes and 1.00 more
// is reported. A base on the slip replaces the income: (13,500 - 3,500) x 5.95% = 595. The 53,500
// of 14232 raises the pension amount to 50,000 x 6.4% = 3,200, while the insurance is still worked
// out on 50,000.
TEST(PayrollSlips, DeductionsAreWithinADollarOfWhatIsDue) {
  ExpectFindings(&ChkT1::CheckPayrollSlips, {
    {"99 cents off", 2024, Slip("50000", {{13908, "2767.74"}, {13099, "829.01"}}), {}},
    {"a dollar off", 2024, Slip("50000", {{13908, "2767.75"}, {13099, "829"}}),
     {{58, kWarning2, At(13908), " $ 2,766.75  ($ 2,767.75)"}, {60, kWarning2, At(13099), " $ 830.00  ($ 829.00)"}}},
    {"the slip's own bases", 2024, Slip("50000", {{13908, "595"}, {13909, "13500"}, {13099, "166"}, {13097, "10000"}}),
     {}},
    {"Quebec earnings count for the pension only", 2024,
     QuebecSlip("50000", {{14232, "53500"}, {13096, "1"}, {13099, "1"}, {14833, "1"}}),
     {{59, kWarning2, At(13096), " $ 3,200.00  ($ 1.00)"}, {60, kWarning2, At(13099), " $ 660.00  ($ 1.00)"},
      {61, kWarning2, At(14833), " $ 247.00  ($ 1.00)"}}},
    {"a slip without a province has the return's", 2024,
     {{703, "1"}, {108, "15-06-1980"}, {15079, "50000"}, {13096, "2976"}, {13099, "660"}, {14833, "247"}}, {}},
  });
}

// The basic exemption is reduced to the months after the birthday: for March, 3,500 x 9 / 12 =
// 2,625, so 12,625 leaves 10,000 and 595 is due. At 17 nothing is due. Missing contributions are
// excused in the year of the 18th birthday and reported a year later.
TEST(PayrollSlips, PensionContributionsBeginAt18) {
  ExpectFindings(&ChkT1::CheckPayrollSlips, {
    {"17", 2024, Slip("80000", {kNoEi, {13908, "5"}}, "15-03-2007"), {{58, kWarning2, At(13908), " $ 0.00  ($ 5.00)"}}},
    {"18 in March", 2024, Slip("12625", {kNoEi, {13908, "595"}}, "15-03-2006"), {}},
    {"18 in December", 2024, Slip("10000", {kNoEi, {13908, "595"}}, "15-12-2006"), {}},
    {"none at 18", 2024, Slip("10000", {kNoEi}, "15-03-2006"), {}},
    {"none at 19", 2024, Slip("10000", {kNoEi}, "15-03-2005"), {{68, kWarning2, At(13908)}}},
  });
}

// From 2007 a missing deduction is reported once at least a dollar of income remains: 1,000 - 600
// - 399 = 1 is enough, 0.99 is not. In the Quebec case the first slip has no income, so the
// findings name instance 2.
TEST(PayrollSlips, EarningsCallForDeductions) {
  ExpectFindings(&ChkT1::CheckPayrollSlips, {
    {"2006", 2006, Slip("1000", {}), {}},
    {"a dollar left", 2007, Slip("1000", {{13147, "600"}, {12125, "399"}}),
     {{68, kWarning2, At(13908)}, {70, kWarning2, At(13099)}}},
    {"less left", 2007, Slip("1000", {{13147, "600"}, {12125, "399.01"}}), {}},
    {"Quebec, in the second row", 2024, Slip("0", {New(15079, "1000"), {12469, "1"}}),
     {{69, kWarning2, At(13096, 2)}, {70, kWarning2, At(13099, 2)}, {71, kWarning2, At(14833, 2)}}},
    {"12885 accounts for Quebec earnings", 2024, QuebecSlip("5000", {{14232, "1000"}, {12885, "1000"}}), {}},
  });
}

// In 2025, 75,000 lies 3,700 above the first ceiling of 71,300, and 4% of that is 148. With
// nothing entered the finding stands at the income, since there is no box to point at. A pension
// base below the ceiling rules the second tier out, even though the income itself exceeds it.
TEST(PayrollSlips, SecondTierLiesBetweenTheCeilings) {
  ExpectFindings(&ChkT1::CheckPayrollSlips, {
    {"missing", 2025, Slip("75000", {kNoEi, {13908, "4034.10"}}), {{387, kWarning2, At(15079), " $ 148.00  ($ 0.00)"}}},
    {"exempt", 2025, Slip("75000", {kNoEi, kNoPension}), {}},
    {"none was due in 2023", 2023, Slip("75000", {kNoEi, {13908, "3754.45"}}), {}},
    {"a base below the ceiling", 2024,
     QuebecSlip("75000", {kNoEi, kNoParental, {13514, "13500"}, {13096, "640"}, {17034, "20"}}),
     {{388, kWarning2, At(17034), " $ 0.00  ($ 20.00)"}}},
  });
}

// An exemption does not stop the comparison, so 13908 brings two findings, while 17033 matches the
// 188 due and brings one. In the last two cases a second 12469 or an added one sets the province,
// and boxes of the other plan are reported.
TEST(PayrollSlips, DeductionsSuitTheExemptionsAndTheProvince) {
  ExpectFindings(&ChkT1::CheckPayrollSlips, {
    {"exempt, and still compared", 2024, Slip("80000", {kNoPension, kNoEi, {13908, "9"}, {17033, "188"}}),
     {{54, kWarning2, At(13908)}, {58, kWarning2, At(13908), " $ 3,867.50  ($ 9.00)"}, {54, kWarning2, At(17033)}}},
    {"exempt in Quebec", 2024,
     QuebecSlip("50000", {kNoPension, kNoEi, kNoParental, {13096, "2976"}, {13099, "660"}, {14833, "247"}}),
     {{55, kWarning2, At(13096)}, {56, kWarning2, At(13099)}, {57, kWarning2, At(14833)}}},
    {"moved to Quebec", 2024, Slip("0", {{13908, "5"}, {17033, "5"}, {12469, "1"}}),
     {{72, kWarning2, At(13908)}, {72, kWarning2, At(17033)}}},
    {"moved out of Quebec", 2024, QuebecSlip("0", {{13141, "5"}, {13096, "5"}, {17034, "5"}, {14833, "5"}, {12469, "7"}}),
     {{74, kWarning2, At(13141)}, {73, kWarning2, At(13096)}, {73, kWarning2, At(17034)}}},
  });
}

// The 0.5 amounts are less than a dollar from 0, so the comparison stays silent and the findings
// concern the bases alone. Code 1 of 12512 demands the bases when it stands in the first sub-row,
// not in the second. An entry of 0 counts as present but brings a finding of its own beside a
// deduction. A question mark is reported whether or not a number precedes it.
TEST(PayrollSlips, SomeAmountsNeedOthers) {
  ExpectFindings(&ChkT1::CheckPayrollSlips, {
    {"bases missing", 2024, Slip("50000", {{"12512(1)", "1"}, {13908, "2766.75"}, {13099, "830"}}),
     {{851, kError5, At(13909)}, {851, kError5, At(13097)}}},
    {"code 1 in the second sub-row", 2024,
     Slip("50000", {{"12512(2)", "1"}, {"12512(1)", "1"}, {13908, "2766.75"}, {13099, "830"}}), {}},
    {"bases of 0", 2024, Slip("0", {{"12512(1)", "1"}, {13908, "0.5"}, {13909, "0"}, {13099, "0.5"}, {13097, "0"}}),
     {{103, kWarning2, At(13909)}, {105, kWarning2, At(13097)}}},
    {"parental insurance needs no base", 2024,
     QuebecSlip("0", {{"12512(1)", "1"}, {13096, "0.5"}, {13514, "0"}, {14833, "0.5"}}), {{104, kWarning2, At(13514)}}},
    {"13141 of 10", 2024, QuebecSlip("0", {{13141, "10"}}), {}},
    {"13141 above 10, and 12885", 2024, QuebecSlip("0", {{13141, "10.01"}, {12885, "1"}}),
     {{851, kWarning6, At(13134)}, {94, kWarning2, At(14232)}}},
    {"question marks", 2024, {{15079, "0?"}, {13134, "?"}},
     {{462, kError5, At(15079)}, {462, kError5, At(13134)}}},
  });
}
// clang-format on

}  // namespace
}  // namespace kvw1z
