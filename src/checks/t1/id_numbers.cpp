// The rows of 12002 with their names, and the identification numbers of a personal return.
#include "checks/shared/id_numbers.h"

#include <algorithm>

#include "checks/base/validators.h"
#include "checks/shared/rows_12002.h"
#include "checks/t1/chk_t1.h"
#include "keywords/store/client_facts.h"

namespace kvw1z {
namespace {

bool IsNineDigits(std::string_view text) { return text.size() == 9 && IsAllDigits(text); }

bool IsTwoCapitalsAnd13Digits(std::string_view text) {
  // The length test comes first because it guards the two index reads and the substr; a shorter
  // text stops there.
  return text.size() == 15 && IsUpper(text[0]) && IsUpper(text[1]) && IsAllDigits(text.substr(2));
}

bool IsShortMod10Number(std::string_view text) {
  // Eight characters is only an upper limit, so shorter numbers go on to the check-digit test as
  // well.
  return text.size() <= 8 && HasValidMod10CheckDigit(text);
}

// "AB123-45678-CDEFG"
bool IsThreeGroupsOfFive(std::string_view text) {
  const auto isCapitalOrDigit = [](char c) { return IsUpper(c) || IsDigit(c); };
  // With hyphens fixed at positions 5 and 11 of 17, 15 places remain. A count of 15 therefore
  // means that each of them is a capital or a digit, as a hyphen counts as neither.
  return text.size() == 17 && text[5] == '-' && text[11] == '-' &&
         std::ranges::count_if(text, isCapitalOrDigit) == 15;
}

// Several keywords share a test and a message number. The last rule gives no years, so that field
// keeps its default.
constexpr NumberRule kNumberRules[] = {
    {13628, IsNineDigits, kWarning6, 97, From(2010)},
    {13616, IsTwoCapitalsAnd13Digits, kWarning6, 98, From(2010)},
    {13617, IsTwoCapitalsAnd13Digits, kWarning6, 98, From(2010)},
    {13701, IsShortMod10Number, kWarning6, 99, From(2010)},
    {13740, IsShortMod10Number, kWarning6, 99, From(2010)},
    {14963, IsShortMod10Number, kWarning6, 99, From(2010)},
    {15410, IsValidCheckDigit10, kWarning6, 1120, From(2010)},
    {15416, IsValidCheckDigit10, kWarning6, 1120, From(2010)},
    {15250, IsValidCheckDigit10, kWarning6, 1120, From(2010)},
    {14555, IsValidCheckDigit10, kWarning6, 1120, From(2010)},
    {15966, IsThreeGroupsOfFive, kWarning6, 116},
};

// Up to 2003, code 9 of 12475 and code 2 of 12474 need code 11 of 12475.
void RequireCode11Of12475(Chk& chk, const Row& row) {
  if (g_TaxYear > 2003 || row.HasCode(12475, 11)) return;
  // A row with both codes still gets a single finding, placed on the row rather than on either
  // code.
  if (row.HasCode(12475, 9) || row.HasCode(12474, 2)) chk.PostKwRow(kError1, 12475, row.No(), 289);
}

// In Quebec up to 1999, more than a dollar under code 11 of 12475 needs code 10.
void RequireCode10Of12475(Chk& chk, const Row& row) {
  if (g_TaxYear > 1999 || !IsQuebecReturn() || row.HasCode(12475, 10)) return;
  // An amount of exactly 1 passes. The finding goes to the sub-row that holds the amount, not to
  // the row as a whole.
  if (const KwDataItem* amount = row.FindCode(12475, 11); amount && amount->Amount() > 1)
    chk.Post(kWarning2, PosOf(12475, amount->row, amount->subRow), 483);
}

void CheckRows12002(Chk& chk) {
  for (const KwDataItem& head : Values(12002)) {
    const Row row(head);
    CheckPercents12302(chk, row);
    RequireCode11Of12475(chk, row);
    RequireCode10Of12475(chk, row);
    CheckCode11Of12475(chk, row);
  }
}

void RefuseCodesFrom2003(Chk& chk) {
  // 2003 itself is included, so in that year these refusals and the code 11 requirement both
  // apply.
  if (g_TaxYear < 2003) return;
  for (const KwDataItem& code : ValuesWithCode(13648, {311, 337, 363, 364, 714, 716, 738, 740}))
    chk.PostNode(kWarning2, code, 484);
  for (const KwDataItem& code :
       ValuesWithCode(13649, {409, 417, 423, 424, 432, 433, 445, 446, 455, 472, 476}))
    chk.PostNode(kWarning2, code, 485);
}

// Rows of code 7 do not count.
bool IsNameOfARow(std::string_view text) {
  // The first match ends the search. Without rows, or with rows of code 7 alone, no text matches.
  for (const KwDataItem& head : Values(12002))
    for (const KwDataItem& name : Row(head).Values(13635))
      if (head.Code() != 7 && EqualsIgnoringCase(name.value, text)) return true;
  return false;
}

}  // namespace

void ChkT1::CheckIdNumbers() {
  CheckRows12002(*this);
  // The program version, not the tax year, decides which keyword is compared.
  CheckNamesakes(*this, g_ProgramVersion < 912 ? 12003 : 13635);
  RefuseCodesFrom2003(*this);
  // Both kinds of fault post the same message, 486.
  if (g_TaxYear >= 2004)
    CheckQuebecEntNumbers(*this, {14734, 14554}, {.wrongForm = 486, .wrongThirdDigit = 486});
  CheckNumbers(*this, kNumberRules);
  CheckPercentRows12521();
  CheckPercent16896();
}

// From 2016, 16232 and 16233 each name a row of 12002.
void ChkT1::CheckNames16232() {
  // This stands before the year test, so it runs for earlier years too.
  for (const KwDataItem& head : Values(12002)) CheckRepeats14945(*this, Row(head));
  if (g_TaxYear < 2016) return;
  for (const int kwNo : {16232, 16233})
    if (const KwDataItem* name = KwFirstNode(kwNo); name && !IsNameOfARow(name->value))
      PostNode(kWarning2, *name, 643);
}

void ChkT1::CheckKw15953() {
  // Only the length counts, whatever the characters: seven fail and eight pass. The year changes
  // just the message, 124 for 2015 and 140 for 2016.
  CheckEach(kError1, 15953, g_TaxYear < 2016 ? 124 : 140,
            [](std::string_view text) { return text.size() >= 8; });
}

}  // namespace kvw1z
