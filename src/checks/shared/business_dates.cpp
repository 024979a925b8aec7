/*
 * Holds dates against the return period and against each other, as day numbers, so that a
 * difference is a count of days. The period's start and end come from the session and must be set
 * first.
 */
#include "checks/shared/business_dates.h"

#include <map>

#include "checks/base/vocabulary.h"
#include "checks/shared/dates.h"

namespace kvw1z {
namespace {

// Codes of kw::EarlierYear.
constexpr int kLastYear = 2;
constexpr int kOldestYear = 10;

void CheckCodesInForce(Chk& chk, int kwNo, int codeOf1993, int codeOf1994) {
  for (const KwDataItem& value : Values(kwNo)) {
    // A period that ends on 3 December itself already allows the code.
    if (value.Code() == codeOf1993 && g_PeriodEnd < DateToDayNumber({3, 12, 1993}))
      chk.PostNode(kError1, value, 847);
    if (value.Code() == codeOf1994 && g_PeriodEnd < DateToDayNumber({3, 12, 1994}))
      chk.PostNode(kError1, value, 848);
  }
}

// By the code of the year. Of two dated rows with one code, the later counts.
std::map<int, int> EarlierYearEnds() {
  std::map<int, int> ends;
  for (const KwDataItem& year : Values(kw::EarlierYear))
    if (const KwDataItem* end = Row(year).First(kw::EarlierYearEnd)) ends[year.Code()] = end->Day();
  return ends;
}

void CheckOrderOfEnds(Chk& chk, const KwDataItem& first, const KwDataItem& other) {
  // The codes, not the order in the row, decide which date is the start. Equal dates pass.
  const bool startsWithFirst = first.Code() == 1;
  const KwDataItem& start = startsWithFirst ? first : other;
  const KwDataItem& end = startsWithFirst ? other : first;
  if (start.Day() > end.Day()) chk.PostNode(kError1, start, 193);
}

}  // namespace

void CheckDatesInLast53Weeks(Chk& chk, std::initializer_list<int> kwNos) {
  CheckDatesWithin(chk, kWarning2, kwNos, Between(g_PeriodEnd - kDaysIn53Weeks, g_PeriodEnd), 833);
}

void CheckClassCodesInForce(Chk& chk) {
  CheckCodesInForce(chk, 26113, 5, 6);
  CheckCodesInForce(chk, 26114, 2, 3);
}

void CheckEarlierYearsFollowOn(Chk& chk, int message) {
  const std::map<int, int> ends = EarlierYearEnds();
  int nextEnd = g_PeriodEnd;
  for (int year = kLastYear; year <= kOldestYear; ++year) {
    // A missing year gets a gap of exactly 365 days, which lies within the limits. The post below
    // is therefore reached only for a year that was given, and this is why KwFindCode can be
    // dereferenced there.
    const int end = ends.contains(year) ? ends.at(year) : nextEnd - 365;
    if (!Between(1, kDaysIn53Weeks).Contains(nextEnd - end))
      chk.PostKwRow(kError1, kw::EarlierYearEnd, KwFindCode(kw::EarlierYear, year)->row, message);
    // Each end, given or assumed, is the base for the next older year: from day 1000 with year 2
    // missing, year 3 is measured from day 635.
    nextEnd = end;
  }
}

void CheckPeriod27486(Chk& chk) {
  const KwDataItem* first = KwFirstNode(27486);
  if (!first) return;
  const Selection others = Where(Row(*first).Values(27486), [&](const KwDataItem& date) {
    return date.Code() != first->Code();
  });
  for (const KwDataItem& other : others) CheckOrderOfEnds(chk, *first, other);
  // A period needs two codes, so a row whose dates all share one code counts as lacking the other
  // end.
  if (others.empty()) chk.PostNode(kNotice7, *first, kMsgMissing);
}

}  // namespace kvw1z
