// The statutory rates and maximums against which slips are checked. Amounts are in dollars. A year
// beyond either end of a table has the rates of the nearest year in it.
#pragma once

namespace kvw1z {

// What an employee pays: a fraction of the earnings, up to a maximum of earnings.
struct Levy {
  double maxEarnings;
  double rate;
};

struct PayrollRates {
  int fromYear;
  Levy cpp;  // the earnings of the two pension plans are those above the basic exemption
  Levy qpp;
  Levy ei;
  Levy quebecEi;
  Levy parental;
  double secondTierCeiling1;  // second-tier contributions are due on the earnings between the two
  double secondTierCeiling2;
};

inline constexpr int kFirstPayrollYear = 2007;
inline constexpr double kPensionBasicExemption = 3500;
inline constexpr int kFirstSecondTierYear = 2024;
inline constexpr double kSecondTierRate = 0.04;

PayrollRates GetPayrollRates(int taxYear);

struct DividendRates {
  int fromYear;
  double grossUp;     // turns the actual amount into the taxable amount
  double creditRate;  // this and the next are fractions of the taxable amount
  double quebecCreditRate;
};

// The Quebec credit rates of keywords 16409 and 16410, which are the same in every year.
inline constexpr double kCreditRate16409 = 0.119;
inline constexpr double kCreditRate16410 = 0.0705;

DividendRates GetEligibleDividendRates(int taxYear);
DividendRates GetOtherDividendRates(int taxYear);

}  // namespace kvw1z
