// Dates lie in the years that their keywords allow, and in the right order.
#include "checks/base/vocabulary.h"
#include "checks/shared/dates.h"
#include "checks/t1/chk_t1.h"
#include "keywords/store/client_facts.h"

namespace kvw1z {
namespace {

constexpr int kMsgNotInTaxYear = 933;
constexpr int kMsgAfterTaxYear = 935;

void CheckYearsOfDates(Chk& chk) {
  chk.CheckDatesAgainstRef(UpTo(g_TaxYear), {13622, 12270, 12542, 12164, 12211, 12825},
                           kMsgAfterTaxYear);
  chk.CheckDatesAgainstRef(g_TaxYear, {12690, 13621, 12520, 12899}, kMsgNotInTaxYear);
  chk.CheckDatesAgainstRef(From(g_TaxYear), {12216, 12826}, 934);
}

// A change of status lies in the tax year; with code 5 of 14551, in the year after.
void CheckYearsOfChanges(Chk& chk) {
  for (const KwDataItem& date : Values(kw::StatusChangeDate)) {
    if (Row(date).HasCode(14551, 5)) {
      if (date.Year() != g_TaxYear + 1) chk.PostNode(kWarning2, date, 101);
    } else if (date.Year() != g_TaxYear) {
      chk.PostNode(kWarning2, date, kMsgNotInTaxYear);
    }
  }
}

// In a row of code 1, the first instance of 13635 says when its period starts.
void CheckPeriodHasStart(Chk& chk) {
  for (const KwDataItem& head : Values(12742)) {
    const KwDataItem* link = Row(head).First(13635);
    if (head.Number() == 1 && link && !Row(Instance(*link).LinkedRow()).Has(13622))
      chk.PostNode(kWarning2, head, 952);
  }
}

// A period ends within 53 weeks of its start.
void CheckPeriodEnd(Chk& chk, const KwDataItem& start, const KwDataItem& end) {
  if (end.Day() < start.Day()) chk.PostNode(kError1, end, 951);
  if (end.Day() > start.Day() + kDaysIn53Weeks) chk.PostNode(kWarning2, end, 188);
}

// Neither the end of a period nor the date of its 13623 comes before its start.
void CheckPeriods(Chk& chk) {
  const bool hasOldKeywords = g_ProgramVersion < 912;
  for (const KwDataItem& start : Values(hasOldKeywords ? 12743 : 13622)) {
    if (const KwDataItem* end = Row(start).First(hasOldKeywords ? 12520 : 13621))
      CheckPeriodEnd(chk, start, *end);
    const KwDataItem* dated = Row(start).First(13623);
    if (dated && DateTextToDayNumber(dated->companion) < start.Day())
      chk.Post(kWarning2, PosOf(13622, start.row, start.subRow), 187);
  }
}

// The codes of 12633 each allow their own span of dates.
void CheckSpanOf15942(Chk& chk, const KwDataItem& date) {
  const bool isBefore2017 = g_TaxYear < 2017;
  if (isBefore2017 && Row(date).HasCode(12633, {5, 6, 8})) {
    if (date.Year() > 2013 || date.Day() < DateToDayNumber({18, 3, 2007}))
      chk.PostNode(kWarning2, date, 117);
  } else if (Row(date).HasCode(12633, {10, 11})) {
    if (isBefore2017 && date.Year() < 2014) return chk.PostNode(kWarning2, date, 118);
    if (date.Year() >= g_TaxYear) chk.PostNode(kWarning2, date, 122);
  }
}

// Some codes of 12633 reach back nine years, and code 14 four.
void CheckAgeOf15942(Chk& chk, const KwDataItem& date) {
  const Row row(date);
  const bool isFrom2017 = g_TaxYear >= 2017;
  const int yearsBack = g_TaxYear - date.Year();
  if (row.HasCode(12633, {9, 10, 11}) || (isFrom2017 && row.HasCode(12633, 6))) {
    if (!Between(1, 9).Contains(yearsBack)) chk.PostNode(kWarning2, date, 998);
  } else if (isFrom2017 && row.HasCode(12633, 14)) {
    if (!Between(1, 4).Contains(yearsBack)) chk.PostNode(kWarning2, date, 999);
  }
}

void CheckDates15942(Chk& chk) {
  for (const KwDataItem& date : Values(15942)) {
    CheckSpanOf15942(chk, date);
    CheckAgeOf15942(chk, date);
  }
}

// 16025 lies at most ten years after the 16024 of its row.
void CheckDates16025(Chk& chk) {
  for (const KwDataItem& date : Values(16025)) {
    Date limit = ParseDateText(Row(date).Text(16024));
    limit.year += 10;
    if (date.Day() > DateToDayNumber(limit)) chk.PostNode(kWarning2, date, 123);
  }
}

bool IsDatedInTaxYear(int kwNo) { return ParseDateText(GetKwText(kwNo)).year == g_TaxYear; }

}  // namespace

void ChkT1::CheckStatusChangeDates() {
  CheckYearsOfDates(*this);
  CheckYearsOfChanges(*this);
  CheckPeriodHasStart(*this);
  CheckPeriods(*this);
  CheckZeroDayOrMonth(*this, kWarning2, 962, {11022, 12114, 12690});
  if (GetAgeInTaxYear() < 0) PostKw(kWarning2, kw::BirthDate, kMsgAfterTaxYear);
  CheckDates15942(*this);
  if (g_TaxYear >= 2015) CheckDates16025(*this);
}

// Code 1 of 12174 rules out a date of the tax year in 1023 or 1024; codes 1 and 5 need 13945.
void ChkT1::CheckYears1023() {
  const int code = KwNumber(12174);
  if (code == 1 && (IsDatedInTaxYear(1024) || IsDatedInTaxYear(1023)))
    PostNode(kWarning2, *KwFirstNode(12174), 932);
  if (IsOneOf(code, {1, 5}) && KwIsBlank(13945)) PostKw(kWarning2, 13945, 442);
}

}  // namespace kvw1z
