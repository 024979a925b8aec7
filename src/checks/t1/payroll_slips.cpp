// Employment slips: the deductions on each agree with its earnings and the rates of the year.
#include <algorithm>

#include "checks/base/vocabulary.h"
#include "checks/t1/chk_t1.h"
#include "checks/t1/rates.h"
#include "keywords/store/client_facts.h"

namespace kvw1z {
namespace {

constexpr int kPensionAge = 18;

// The codes of kw::PayrollExemption.
enum Exemption { kFromPension = 2, kFromEi = 3, kFromParental = 5 };

struct Deduction {
  int kw;
  int baseKw;  // the earnings on which it is due, where they differ from the slip's
  Exemption exemption;
  int msgExempt;
  int msgWrongAmount;
  int msgMissing = 0;
  int msgZeroBase = 0;
};

struct PensionPlan {
  bool isQuebec;
  Levy PayrollRates::*levy;
  Deduction firstTier;
  Deduction secondTier;
  int msgOtherPlan;
};

constexpr PensionPlan kPensionPlans[] = {
    {.isQuebec = false,
     .levy = &PayrollRates::cpp,
     .firstTier = {kw::CppContributions, kw::CppEarnings, kFromPension, 54, 58, 68, 103},
     .secondTier = {kw::CppSecondTier, kw::CppEarnings, kFromPension, 54, 387},
     .msgOtherPlan = 72},
    {.isQuebec = true,
     .levy = &PayrollRates::qpp,
     .firstTier = {kw::QppContributions, kw::QppEarnings, kFromPension, 55, 59, 69, 104},
     .secondTier = {kw::QppSecondTier, kw::QppEarnings, kFromPension, 55, 388},
     .msgOtherPlan = 73},
};
constexpr Deduction kEi = {kw::EiPremiums, kw::EiEarnings, kFromEi, 56, 60, 70, 105};
constexpr Deduction kParental = {
    kw::ParentalPremiums, kw::ParentalEarnings, kFromParental, 57, 61, 71};

class Slip : public Row {
 public:
  explicit Slip(const KwDataItem& income) : Row(income), income_(income) {}

  const KwDataItem& Income() const { return income_; }
  bool IsQuebec() const {
    return Has(kw::EmploymentProvince) ? Code(kw::EmploymentProvince) == 1 : IsQuebecReturn();
  }
  double Earnings() const {
    return HasQuebecEarnings() ? Amount(kw::QuebecEarnings) : income_.Amount();
  }

  bool Shows(const Deduction& deduction) const { return Amount(deduction.kw) >= kCent; }
  bool IsExemptFrom(const Deduction& deduction) const {
    return HasCode(kw::PayrollExemption, deduction.exemption);
  }
  double BaseOf(const Deduction& deduction, double otherwise) const {
    return Has(deduction.baseKw) ? Amount(deduction.baseKw) : otherwise;
  }

  // No deduction is expected of earnings that 12885, 13147 and 12125 account for.
  bool CallsForDeductions() const {
    const double accountedFor = (HasQuebecEarnings() ? Sum(12885) : 0) + Sum(13147) + Sum(12125);
    return IsAtLeast(Earnings(), accountedFor + 1);
  }
  bool MustGiveBases() const {
    const KwDataItem* code = FindCode(12512, 1);
    return code && code->subRow <= 1;
  }

 private:
  bool HasQuebecEarnings() const { return IsQuebec() && Has(kw::QuebecEarnings); }

  const KwDataItem& income_;
};

double DueOn(double earnings, Levy levy) {
  return std::min(earnings, levy.maxEarnings) * levy.rate;
}

// In the year of the 18th birthday, the exemption is for the months after it.
double BasicExemption() {
  if (GetAgeInTaxYear() != kPensionAge) return kPensionBasicExemption;
  const int birthMonth = ToInt(Slice(GetKwText(kw::BirthDate), 3, 2));
  return (12 - birthMonth) / 12.0 * kPensionBasicExemption;
}

// The slip's income and 13134 are known amounts, and a 13141 above 10 needs a 13134.
void CheckEarnings(Chk& chk, const Slip& slip) {
  const KwDataItem& income = slip.Income();
  if (income.value.find('?') != std::string::npos) chk.PostNode(kError5, income, 462);
  if (slip.Text(13134).find('?') != std::string::npos)
    chk.PostKwAtNode(kError5, 13134, income, 462);
  if (IsAbove(slip.Sum(13141), 10)) chk.RequireBeside(kWarning6, income, 13134);
}

// 13141 is for Quebec slips only.
void CheckKw13141(Chk& chk, const Slip& slip) {
  if (!slip.IsQuebec() && IsAtLeast(slip.Sum(13141), kCent))
    chk.PostKwAtNode(kWarning2, 13141, slip.Income(), 74);
}

// An amount of 12885 needs the Quebec earnings.
void CheckKw12885(Chk& chk, const Slip& slip) {
  if (slip.Amount(12885) >= kCent)
    chk.RequireBeside(kWarning2, *slip.First(12885), kw::QuebecEarnings, 94);
}

// A slip omits a deduction only when it is exempt, or has no earnings that call for one.
void CheckMayBeOmitted(Chk& chk, const Slip& slip, const Deduction& deduction) {
  if (!slip.IsExemptFrom(deduction) && slip.CallsForDeductions())
    chk.PostKwAtNode(kWarning2, deduction.kw, slip.Income(), deduction.msgMissing);
}

// A slip shows no deduction from which it is exempt.
void CheckNotExempt(Chk& chk, const Slip& slip, const Deduction& deduction) {
  if (slip.IsExemptFrom(deduction))
    chk.PostNode(kWarning2, *slip.First(deduction.kw), deduction.msgExempt);
}

// With code 1 of 12512, the slip gives the earnings on which the deduction was made.
void CheckBaseGiven(Chk& chk, const Slip& slip, const Deduction& deduction) {
  if (!slip.MustGiveBases()) return;
  if (!slip.Has(deduction.baseKw))
    chk.PostKwAtNode(kError5, deduction.baseKw, slip.Income(), kMsgRequired);
  else if (slip.Amount(deduction.baseKw) < kCent)
    chk.PostKwAtNode(kWarning2, deduction.baseKw, slip.Income(), deduction.msgZeroBase);
}

// The deduction is what is due.
void CheckAmount(Chk& chk, const Slip& slip, const Deduction& deduction, double due) {
  const double entered = slip.Amount(deduction.kw);
  if (IsWithinADollar(entered, due)) return;
  const KwDataItem& at = slip.Has(deduction.kw) ? *slip.First(deduction.kw) : slip.Income();
  chk.PostNode(kWarning2, at, deduction.msgWrongAmount, FormatAmountPair(due, entered));
}

// Contributions are due from the age of 18, on the earnings above the basic exemption.
void CheckFirstTier(Chk& chk, const Slip& slip, const Deduction& tier, Levy levy) {
  if (!slip.Shows(tier)) {
    if (GetAgeInTaxYear() > kPensionAge) CheckMayBeOmitted(chk, slip, tier);
    return;
  }
  CheckNotExempt(chk, slip, tier);
  if (GetAgeInTaxYear() < kPensionAge) return CheckAmount(chk, slip, tier, 0);
  CheckBaseGiven(chk, slip, tier);
  const double earnings = slip.BaseOf(tier, slip.Earnings()) - BasicExemption();
  CheckAmount(chk, slip, tier, DueOn(std::max(earnings, 0.0), levy));
}

// Second-tier contributions are due from the age of 18, on the earnings between the two ceilings.
void CheckSecondTier(Chk& chk, const Slip& slip, const Deduction& tier, const PayrollRates& rates) {
  const bool isExpected = g_TaxYear >= kFirstSecondTierYear && !slip.IsExemptFrom(tier) &&
                          slip.Earnings() > rates.secondTierCeiling1;
  if (!slip.Shows(tier) && !isExpected) return;
  CheckNotExempt(chk, slip, tier);
  const double earnings = std::clamp(slip.BaseOf(tier, slip.Earnings()), rates.secondTierCeiling1,
                                     rates.secondTierCeiling2);
  const double due = kSecondTierRate * (earnings - rates.secondTierCeiling1);
  CheckAmount(chk, slip, tier, GetAgeInTaxYear() < kPensionAge ? 0 : due);
}

// A slip contributes to the plan of its province, and to no other.
void CheckPension(Chk& chk, const Slip& slip, const PensionPlan& plan, const PayrollRates& rates) {
  if (plan.isQuebec == slip.IsQuebec()) {
    CheckFirstTier(chk, slip, plan.firstTier, rates.*plan.levy);
    CheckSecondTier(chk, slip, plan.secondTier, rates);
    return;
  }
  for (const Deduction& tier : {plan.firstTier, plan.secondTier})
    if (slip.Shows(tier)) chk.PostNode(kWarning2, *slip.First(tier.kw), plan.msgOtherPlan);
}

// Premiums are due at every age, and from the first dollar.
void CheckInsurance(Chk& chk, const Slip& slip, const Deduction& premiums, Levy levy) {
  if (!slip.Shows(premiums)) return CheckMayBeOmitted(chk, slip, premiums);
  CheckNotExempt(chk, slip, premiums);
  if (premiums.kw == kw::EiPremiums) CheckBaseGiven(chk, slip, premiums);
  CheckAmount(chk, slip, premiums, DueOn(slip.BaseOf(premiums, slip.Income().Amount()), levy));
}

}  // namespace

void ChkT1::CheckPayrollSlips() {
  if (g_TaxYear < kFirstPayrollYear) return;
  const PayrollRates rates = GetPayrollRates(g_TaxYear);
  for (const KwDataItem& income : Values(kw::EmploymentIncome)) {
    const Slip slip(income);
    CheckEarnings(*this, slip);
    CheckKw13141(*this, slip);
    for (const PensionPlan& plan : kPensionPlans) CheckPension(*this, slip, plan, rates);
    CheckInsurance(*this, slip, kEi, slip.IsQuebec() ? rates.quebecEi : rates.ei);
    if (slip.IsQuebec()) CheckInsurance(*this, slip, kParental, rates.parental);
    CheckKw12885(*this, slip);
  }
}

}  // namespace kvw1z
