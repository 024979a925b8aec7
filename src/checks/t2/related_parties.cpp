// The parties of the rows of 25100, and the limits on the totals that go with them.
#include <unordered_set>

#include "checks/shared/dates.h"
#include "checks/shared/filing_rows.h"
#include "checks/t2/chk_t2.h"
#include "keywords/store/client_facts.h"

namespace kvw1z {
namespace {

using TextSet = std::unordered_set<std::string_view>;

// From 2014, no party has the filer's business number, or that of an earlier party.
class PartyNumbers {
 public:
  // The two comparisons are independent: the second party that repeats the filer's number gets
  // both 1167 and 1168.
  void Check(Chk& chk, const KwDataItem& party) {
    if (g_TaxYear < 2014 || !IsOneOf(party.Code(), {1, 2, 3})) return;
    const KwDataItem* number = Row(party).First(21700);
    // "PE" and "NR" are neither compared nor remembered, so several parties may have them.
    if (!number || number->value == "PE" || number->value == "NR") return;
    if (number->value == filers_) chk.PostNode(kNotice7, *number, 1167);
    if (!seen_.insert(number->value).second) chk.PostNode(kNotice7, *number, 1168);
  }

 private:
  static std::string_view FilersNumber() {
    // A federal row without a business number is passed over for the next one.
    for (const KwDataItem& federal : ValuesWithCode(kw::Jurisdiction, kFederal))
      if (const KwDataItem* number = Row(federal).First(kw::BusinessNumber)) return number->value;
    return "0";
  }

  // Looked up once, when the object is built. Both members hold views, not copies, so the stored
  // numbers must not change while the object is in use.
  std::string_view filers_ = FilersNumber();
  TextSet seen_;
};

// Each code asks for some entries of its own.
void RequireEntriesOfParty(Chk& chk, const KwDataItem& party) {
  const int code = party.Code();
  // 22113 is sought in the whole return, the other keywords in the party's own row. The year tests
  // leave a gap: from 2013 to 2023 nothing is required here.
  if (g_TaxYear < 2013 && IsOneOf(code, {1, 2, 3}) && !KwHasValue(22113))
    chk.PostKw(kNotice7, 22113, kMsgRequired);
  if (g_TaxYear <= 2003 && IsOneOf(code, {2, 3}) && HasJurisdictionBit(8))
    chk.RequireBeside(kWarning6, party, 22810);
  if (g_TaxYear < 2024 || !FilesInQuebec()) return;
  if (code == 4 && !Row(party).HasAny({21903, 27341}))
    chk.PostKwAtNode(kWarning6, 21903, party, kMsgRequired, OrNames({27341}));
  if (code == 7) chk.RequireBeside(kWarning6, party, 21903);
}

// The amounts of 27290 that count for one code of 27997, over all parties.
Selection SharedAmounts(int code) {
  // The path runs from the party's row, where 27735 must have code 1, to its 27997 with the given
  // code, and on to the instance linked there, whose first 27290 counts.
  Selection amounts;
  for (const KwDataItem& party : ValuesWithCode(25100, {2, 3})) {
    if (!Row(party).HasCode(27735, 1)) continue;
    for (const KwDataItem& owner : Row(party).ValuesWithCode(27997, code))
      if (const KwDataItem* amount = Instance(owner).First(27290); !TextOf(amount).empty())
        amounts.emplace_back(*amount);
  }
  return amounts;
}

// For each code, the parties share no more than three million.
void CheckSharedAmounts(Chk& chk) {
  for (const int code : {1, 2, 3, 4}) {
    const Selection amounts = SharedAmounts(code);
    double total = 0;
    for (const KwDataItem& amount : amounts) total += amount.Amount();
    // Each code has its own total: 2,000,000 and 1,500,000 under code 1 are reported at the second
    // amount. A total above the limit means that there is an amount, so back() is valid.
    if (IsAbove(total, 3'000'000)) chk.PostNode(kWarning2, amounts.back(), 772);
  }
}

// Each 24020 repeats a 22880 of the return, which has a party of code 4.
void CheckReferencesToParties(Chk& chk) {
  // Without a party of code 4 the test fails for whatever name is given, with 1099. With one, a
  // 22880 from any row will do, not just from that party's.
  const bool hasCode4 = KwHasCode(25100, 4);
  TextSet names;
  for (const KwDataItem& name : Values(22880)) names.insert(name.value);
  chk.CheckEach(kWarning2, 24020, hasCode4 ? 1100 : 1099,
                [&](std::string_view name) { return hasCode4 && names.contains(name); });
}

struct TotalLimit {
  int kw;
  double limit;
  int messageForOne;
  int messageForSeveral;
  Interval years;
};

// No year has two rows for the same keyword. In 2006, two amounts of 21720 that total 320,000
// exceed 300,000 and post 1151; a single amount of that size posts 1150.
constexpr TotalLimit kTotalLimits[] = {
    {21720, 225'000, 1122, 1123, 2003},
    {21720, 250'000, 1138, 1139, Between(2004, 2005)},
    {21720, 300'000, 1150, 1151, 2006},
    {21720, 400'000, 1152, 1153, Between(2007, 2008)},
    {21720, 500'000, 1160, 1161, From(2009)},
    {22803, 10'000'000, 1125, 1126, 2003},
    {22803, 50'000'000, 1127, 1128, Between(2004, 2005)},
};

void CheckTotal(Chk& chk, ChkPostType type, const TotalLimit& total) {
  const ValueList amounts = Values(total.kw);
  if (!IsAbove(SumOf(amounts), total.limit)) return;
  chk.PostNode(type, amounts.front(),
               amounts.size() == 1 ? total.messageForOne : total.messageForSeveral);
}

void CheckTotalLimits(Chk& chk) {
  for (const TotalLimit& total : InTaxYear(kTotalLimits)) CheckTotal(chk, kNotice3, total);
  // The comparison is strict, so the last period end covered is 20 February 2007. CheckTotal does
  // not read the years of a limit, which is why none are given here.
  if (g_TaxYear == 2007 && g_PeriodEnd < DateToDayNumber({21, 2, 2007}))
    CheckTotal(chk, kWarning2, {26858, 400'000, 1155, 1156});
}

}  // namespace

void ChkT2::CheckCodes25100() {
  // One object serves the whole loop, since a repeat shows only against the parties before it; a
  // new one for each run starts with no numbers seen.
  PartyNumbers numbers;
  for (const KwDataItem& party : Values(25100)) {
    RequireEntriesOfParty(*this, party);
    numbers.Check(*this, party);
  }
  if (g_TaxYear >= 2015) CheckSharedAmounts(*this);
  CheckReferencesToParties(*this);
  CheckRowPeriods(*this, {.startKw = 22683, .endKw = 22810});
  CheckTotalLimits(*this);
}

}  // namespace kvw1z
