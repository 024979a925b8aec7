/*
 * Has three separate entry points: the GIFI checks from 1999, the rows of 20890 by code, and the
 * rows of 22780 with the dates linked to 27334 and 27335. Figures that change with the year sit in
 * tables whose entries carry a span of tax years, and InTaxYear picks those that apply. Spans for
 * the same rule must not overlap, or one value would be tested against two limits.
 */
#include "checks/base/vocabulary.h"
#include "checks/shared/gifi_rules.h"
#include "checks/shared/schedule_codes.h"
#include "checks/t2/chk_t2.h"

namespace kvw1z {
namespace {

// The most that 22150 may be, as a share of 22160.
constexpr struct Rate {
  Interval years;
  double share;
  int message;
} kRates22150[] = {{Before(2017), 0.333333333334, 890}, {From(2017), 0.383333333334, 780}};

// From 2021, code 10 does not count.
double CountedSum22140(const Row& row) {
  return SumWhere(row.Values(22140),
                  [](const KwDataItem& value) { return g_TaxYear < 2021 || value.Code() != 10; });
}

// The 0.1 is added before the share is taken, so it loosens the limit by only 0.03 to 0.04. With
// 22160 at 300, the limit is about 100.03 up to 2016 and 115.04 from 2017.
void CheckRate22150(Chk& chk, const Row& row) {
  for (const Rate& rate : InTaxYear(kRates22150))
    if (row.Has(22150) && IsAbove(row.Sum(22150), (row.Sum(22160) + 0.1) * rate.share))
      chk.PostKwRow(kWarning2, 22150, row.No(), rate.message);
}

// A row of code 4 is complete, and its amounts stay within what 22160 allows.
void CheckRowOfCode4(Chk& chk, const KwDataItem& head) {
  const Row row(head);
  chk.RequireInRow(kError1, head, 22160, 854);
  if (IsAbove(CountedSum22140(row), row.Sum(22160))) chk.PostKwRow(kWarning2, 22140, head.row, 889);
  chk.RequireInRow(kWarning6, head, 22150, 853);
  CheckRate22150(chk, row);
  chk.RequireInRow(kWarning2, head, 22145, 1024);
  if (g_TaxYear >= 2021) chk.RequireInRow(kWarning6, head, 22566, 853);
}

// In periods that end after 1 December 2015, some codes of 22780 need 28640 and 28641.
void RequireEntriesFrom2015(Chk& chk, const KwDataItem& head) {
  if (g_TaxYear < 2015 || g_PeriodEnd <= DateTextToDayNumber("01-12-2015")) return;
  const Row row(head);
  // A row without 22900 is not early, so codes 2, 3 and 8 still need 28640 there. Codes 38 to 40
  // get no such exemption.
  const bool isEarly = row.Has(22900) && row.Day(22900) <= DateTextToDayNumber("02-12-2014");
  if (IsOneOf(head.Code(), {2, 3, 8}) && !isEarly) chk.RequireInRow(kWarning6, head, 28640);
  if (!IsOneOf(head.Code(), {38, 39, 40})) return;
  chk.RequireInRow(kWarning6, head, 28640);
  for (const KwDataItem& owner : row.Values(26362)) chk.RequireInInstance(kWarning6, owner, 28641);
}

struct DateCutoff {
  int ownerKw;
  int dateKw;
  const char* date;
  int message;
  Interval years;
};

constexpr DateCutoff kCutoffs[] = {
    {27335, 22883, "04-12-2006", 1116, From(2007)},
    {27334, 27345, "04-12-2006", 1117, From(2007)},
    {27334, 27345, "12-06-2003", 1117, Before(2007)},
};

// Code 1 is for linked dates up to the cut-off, and the other codes for later ones.
void CheckLinkedDates(Chk& chk, const DateCutoff& cutoff) {
  const int lastDay = DateTextToDayNumber(cutoff.date);
  // The test posts when both sides agree. With the cut-off of 4 December 2006, code 1 dated 5
  // December gives true and true, and code 2 dated 4 December gives false and false; both are
  // reported.
  for (const KwDataItem& owner : Values(cutoff.ownerKw))
    for (const KwDataItem& date : Instance(owner).Values(cutoff.dateKw))
      if ((owner.Code() == 1) == (date.Day() > lastDay))
        chk.PostNode(kWarning2, date, cutoff.message);
}

}  // namespace

void ChkT2::CheckGifi() {
  if (g_TaxYear < 1999) return;
  CheckGifiStatements(*this, gifi_);
  CheckGifiLines(*this);
  CheckGifiTotals(*this, gifi_);
}

void ChkT2::CheckTables20890() {
  for (const KwDataItem& head : Values(20890)) {
    if (Row(head).Has(20940) && Row(head).Has(22130)) PostKwRow(kWarning2, 22130, head.row, 963);
    if (head.Code() == 3) RequireInRow(kWarning2, head, 20945, 852);
    if (head.Code() == 4) CheckRowOfCode4(*this, head);
    if (head.Code() == 5) RequireInRow(kWarning2, head, 22145, 1024);
  }
}

void ChkT2::CheckCodes22780() {
  for (const KwDataItem& head : Values(26150)) RequireInRow(kWarning2, head, 26105, 1004);
  for (const KwDataItem& head : Values(22780)) {
    CheckRow22780(*this, head);
    RequireEntriesFrom2015(*this, head);
  }
  ForbidCodes3And15(*this);
  for (const DateCutoff& cutoff : InTaxYear(kCutoffs)) CheckLinkedDates(*this, cutoff);
  ForbidCode99(*this);
  CheckCodes26101(*this, Before(2021));
}

}  // namespace kvw1z
