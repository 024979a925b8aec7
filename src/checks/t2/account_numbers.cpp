// Account numbers whose form goes by a type in their row, and some with a form of their own.
#include <algorithm>

#include "checks/base/validators.h"
#include "checks/base/vocabulary.h"
#include "checks/t2/chk_t2.h"
#include "sdk/text/pictures.h"

namespace kvw1z {
namespace {

constexpr int kMsgWrongAccount = 1082;

bool IsAlphanumeric(std::string_view text, const Codes& lengths) {
  return lengths.Contains(static_cast<int>(text.size())) &&
         std::ranges::all_of(text, IsLetterOrDigit);
}

bool FitsType(const KwDataItem& account, int type) {
  const auto picture = AccountNumberTemplate(type, account.value, account.KwNo());
  return !picture || FitsPicture(account.value, *picture);
}

// Of the letters that its picture lets an account of type 1 begin with, only A and B are in use.
bool HasType1Initial(const KwDataItem& account) {
  const char initial = ToUpper(CharAt(account.value, 0));
  return IsDigit(initial) || initial == 'A' || initial == 'B';
}

// A finding about the row's accounts goes to the row as a whole, which is sub-row 0.
void PostAtRow(Chk& chk, int kwNo, Row row, int message) {
  chk.Post(kNotice7, PosOf(kwNo, row.No(), 0), message);
}

void CheckType1Accounts(Chk& chk, Row row) {
  for (const int kwNo : {26746, 26747, 26745}) {
    const KwDataItem* account = row.First(kwNo);
    if (!account || (FitsType(*account, 1) && HasType1Initial(*account))) continue;
    const bool needsLetter = kwNo != 26745 && g_TaxYear >= 2016;
    PostAtRow(chk, kwNo, row, needsLetter ? 121 : 80);
  }
}

void CheckType6Accounts(Chk& chk, Row row) {
  for (const int kwNo : {26746, 26747})
    if (const KwDataItem* account = row.First(kwNo); account && !FitsType(*account, 6))
      PostAtRow(chk, kwNo, row, 127);
}

// The row has what its type asks for, and the type is still in use.
void CheckRowOfType(Chk& chk, const KwDataItem& type) {
  const Row row(type);
  if (g_TaxYear >= 2004 && IsOneOf(type.Code(), {1, 6, 9, 10, 12}) && !row.Has(26742))
    PostAtRow(chk, 26742, row, kMsgRequired);
  if (g_TaxYear >= 2009 && type.Code() == 1) CheckType1Accounts(chk, row);
  if (g_TaxYear >= 2016 && type.Code() == 6) CheckType6Accounts(chk, row);
  if (g_TaxYear >= 2009 && type.Code() == 18) chk.PostNode(kError5, type, kMsgWithdrawnCode);
}

// Some types fix only the length of an account, the others its picture.
bool IsAccountOfType(const KwDataItem& account, int type) {
  const int length = static_cast<int>(account.value.size());
  if (IsOneOf(type, {12, 13, 14})) return IsOneOf(length, {0, 8, 9});
  if (IsOneOf(type, {4, 5})) return IsOneOf(length, {0, 9});
  return FitsType(account, type) && (type != 1 || g_TaxYear < 2008 || HasType1Initial(account));
}

void CheckAccount26745(Chk& chk, const KwDataItem& account) {
  const int type = Row(account).Number(kw::AccountType);
  if (!IsAccountOfType(account, type))
    chk.PostNode(IsOneOf(type, {9, 10}) ? kWarning2 : kNotice3, account, kMsgWrongAccount);
}

// The form changed in 2016, a year in which both lengths pass.
bool IsNumber21463(std::string_view text) {
  if (g_TaxYear < 2016) return FitsPicture(text.substr(0, 10), "1234567AA");
  return IsAlphanumeric(text, g_TaxYear == 2016 ? Codes{4, 9} : Codes{4});
}

bool IsNumber28212(std::string_view text) {
  return text.empty() || (text.size() >= 12 && text.size() <= 20);
}

void CheckNumber21667(Chk& chk, const KwDataItem& number, int type) {
  const std::string_view text = number.value;
  if (type == 9 && (text.size() > 9 || !FitsPicture(text, "1234567BC|123456789")))
    chk.PostNode(kNotice3, number, 1107);
  if (type == 16 && g_TaxYear >= 2023 && !IsAlphanumeric(text, {Between(1, 7)}))
    chk.PostNode(kNotice7, number, 325);
}

}  // namespace

void ChkT2::CheckAccountNumbers() {
  for (const KwDataItem& type : Values(kw::AccountType)) CheckRowOfType(*this, type);
  for (const KwDataItem& account : Values(26745)) CheckAccount26745(*this, account);
  CheckEach(kNotice3, 21463, 1106, IsNumber21463);
  CheckEach(kNotice3, 28212, 95, IsNumber28212);
  for (const int kwNo : {27858, 27955, 27868})
    CheckEach(kNotice7, kwNo, 1158, [](std::string_view text) {
      return IsAlphanumeric(text, {0, 8, 9});
    });
  RefuseCode(kError5, 26750, 20);
}

void ChkT2::CheckNumbers21667() {
  if (g_TaxYear < 2007) return;
  for (const KwDataItem& type : Values(21666))
    for (const KwDataItem& number : Row(type).Values(21667))
      CheckNumber21667(*this, number, type.Code());
}

}  // namespace kvw1z
