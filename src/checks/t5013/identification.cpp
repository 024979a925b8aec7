// The identification numbers of the partnership and of its schedules, and their written form.
#include "checks/base/validators.h"
#include "checks/shared/filing_rows.h"
#include "checks/shared/id_forms.h"
#include "checks/t5013/chk_t5013.h"

namespace kvw1z {
namespace {

bool IsSpAccount(std::string_view text) { return IsValidProgramAccount10(text, kProgramSp.code); }

// Unlike IsRzAccount, which serves the partnership's own numbers, this passes kRefuseNrPe, so "NR"
// and "PE" do not stand in for an account.
bool IsRegisteredRzAccount(std::string_view text) {
  return IsValidBusinessNumber(text, "RZ", kRefuseNrPe);
}

bool IsRegisteredRrAccount(std::string_view text) {
  return IsValidBusinessNumber(text, "RR", kRefuseNrPe);
}

// Whatever follows the ninth character is ignored: of 123456789RP0001 only 123456789 is tested. A
// shorter text is passed on whole, since substr stops at its end.
bool BeginsWithNineCheckedDigits(std::string_view text) { return IsValidSin(text.substr(0, 9)); }

// Each jurisdiction has its number in a different keyword, with its own test and severity: a
// notice for the federal one, a warning for Quebec.
constexpr JurisdictionNumber kJurisdictionNumbers[] = {
    {kFederal, {kw::BusinessNumber, IsRzAccount, kNotice3, 1002}},
    {kQuebec, {kw::JurisdictionNumber, IsSpAccount, kWarning2, kProgramSp.message}},
};

constexpr NumberRule kBusinessAccounts[] = {
    {29286, IsRegisteredRzAccount, kWarning6, 1003},
    {27334, IsRegisteredRrAccount, kWarning6, 1000},
};

constexpr Field kScheduleBusinessNumbers[] = {{21700, 1036}, {28070, 1041}};

// An entry without a year range gives no limit of its own; 27074 counts from 2011.
constexpr ProgramAccount kQuebecAccounts[] = {
    {27339, kProgramIc}, {21701, kProgramIc}, {27341, kProgramSp},
    {27211, kProgramSp}, {27671, kProgramIc}, {27074, kProgramIc, From(2011)},
    {27444, kProgramSp},
};

constexpr NumberRule kCheckDigitNumbers[] = {
    {28338, HasCheckDigitIfTenDigits, kWarning6, 1120, From(2016)},
    {15342, HasBusinessNumberRoot, kWarning6, 474, From(2014)},
    {12478, BeginsWithNineCheckedDigits, kWarning2, 1179},
};

// The codes belong to 26925, which CheckIdFormats names when it passes this table on. No code is
// in both entries.
constexpr LinkedForm kFormsOf28559[] = {
    {7, "9009999999", "900", 235, From(2016)},
    {{3, 5, 6, 36, 41}, "AA9999", "", 234, From(2016)},
};

}  // namespace

void ChkT5013::CheckIdNumbers() {
  CheckJurisdictionNumbers(*this, kJurisdictionNumbers);
  // 27303 can occur in many rows, so each fault is posted with its row. Test and message are those
  // of the federal business number.
  for (const KwDataItem& account : Values(27303))
    if (!IsRzAccount(account.value)) PostKwRow(kNotice3, 27303, account.row, 1002);
  CheckNumbers(*this, kBusinessAccounts);
  CheckScheduleBusinessNumbers(*this, kScheduleBusinessNumbers);
  CheckBusinessNumbersFrom2021(*this, {25717, 29420});
  CheckProgramAccounts(*this, kQuebecAccounts);
  if (g_TaxYear >= 2004)
    CheckQuebecEntNumbers(*this, {kw::QuebecEnterpriseNumber, 27073, 27338, 27670});
  CheckNumbers(*this, kCheckDigitNumbers);
}

void ChkT5013::CheckMandatoryKeywords() { RequireJurisdictions(*this); }

void ChkT5013::CheckIdFormats() {
  for (const KwDataItem& value : ValuesWithCheckedForm()) {
    CheckSinOrPostalCode(*this, value, RefusedSins::kLeadingZero);
    // "NA" is accepted for these three in every year, whereas a trust's own number has to be a
    // T-number from 2021.
    if (IsOneOf(value.KwNo(), {28709, 29352, 29421}) && !IsTrustNumberOrNa(value.value))
      PostNode(kWarning6, value, kMsgWrongTrustNumber);
  }
  // 28559 has a loop of its own over all its values, so this check does not depend on what
  // ValuesWithCheckedForm selects.
  for (const KwDataItem& number : Values(28559))
    CheckLinkedForm(*this, number, 26925, kFormsOf28559);
}

}  // namespace kvw1z
