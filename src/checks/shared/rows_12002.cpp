/*
 * Checks percentages, codes, names and amounts of table rows, following links to the details where
 * a rule needs them. Some of the checks take a single Row and leave the walk through the table to
 * the caller. The others walk a whole keyword themselves, so calling them for each row would
 * repeat their work.
 */
#include "checks/shared/rows_12002.h"

#include <algorithm>
#include <map>

#include "checks/base/vocabulary.h"

namespace kvw1z {
namespace {

// In the order of the store.
Selection Values14945Under(const Row& row) {
  Selection values;
  for (const KwDataItem& owner : row.Values(14946))
    if (const Instance instance(owner); instance.IsLinked())
      for (const KwDataItem& value : instance.Values(14945)) values.emplace_back(value);
  // Values are gathered owner by owner, which need not follow their own rows. The sort must be
  // stable so that values of the same row keep their order.
  std::ranges::stable_sort(values, {}, [](const KwDataItem& value) { return value.row; });
  return values;
}

// The address test keeps a value from counting as its own repeat.
bool Repeats(const KwDataItem& a, const KwDataItem& b) {
  return &a != &b && EqualsIgnoringCase(a.value, b.value) &&
         EqualsIgnoringCase(TextOf(Instance(a).Owner()), TextOf(Instance(b).Owner()));
}

bool IsPairOfKinds(int a, int b) { return (a == 5 && b == 6) || (a == 6 && b == 5); }

// Only the last namesake can complete a pair.
void CheckName(Chk& chk, const KwDataItem& name, const Selection& namesakes) {
  const int kind = Kw12742CodeInRow(name.row);
  bool isPaired = false;
  // Each namesake overwrites isPaired. A name of kind 5 with namesakes of kind 6 and then 5 gets
  // 273 for the latter, ends up unpaired, and gets 640 as well.
  for (const KwDataItem& other : namesakes) {
    if (&other == &name) continue;
    isPaired = IsPairOfKinds(kind, Kw12742CodeInRow(other.row));
    if (!isPaired) chk.PostNode(kError1, name, kind == 6 ? 272 : 273);
  }
  // A name without namesakes also arrives here unpaired, so a lone row of kind 5 or 6 is reported.
  if (!isPaired && IsOneOf(kind, {5, 6})) chk.PostNode(kWarning2, name, kind == 5 ? 640 : 274);
}

// A linked name settles the matter: the sum of its details is used even when it is 0, with no
// recourse to the row's own keyword.
double AmountOf(const Row& row, std::optional<int> amountKwOfRow) {
  if (const KwDataItem* name = row.First(13635); name && Instance(*name).IsLinked())
    return Instance(*name).Sum(13626);
  return amountKwOfRow ? row.Sum(*amountKwOfRow) : 0;
}

}  // namespace

void CheckPercents12302(Chk& chk, const Row& row) {
  if (g_TaxYear < 1995) return;
  const ValueList percents = row.Values(12302);
  for (const KwDataItem& percent : percents)
    if (percent.companion.empty()) chk.PostNode(kWarning2, percent, 985);
  // A lone percentage needs no link, so this loop has an effect only from two percentages on.
  for (const KwDataItem& percent : percents)
    if (percents.size() > 1 && Instance(percent).LinkedRow() == 0)
      chk.PostNode(kWarning2, percent, 282);
}

void CheckCode11Of12475(Chk& chk, const Row& row) {
  if (row.HasCode(12742, 4) && row.HasCode(12475, 11) && !row.HasCode(12474, 2))
    chk.PostKwRow(kWarning2, 12474, row.No(), 281);
}

void CheckRepeats14945(Chk& chk, const Row& row) {
  const Selection values = Values14945Under(row);
  for (const KwDataItem& value : values)
    for (const KwDataItem& other : values)
      if (Repeats(value, other)) chk.PostNode(kError1, value, 264);
}

void CheckNamesakes(Chk& chk, int nameKw) {
  // All names must be in the map before the first is judged, because namesakes in later rows count
  // too. Each list also contains the name itself, which CheckName skips.
  std::map<std::string, Selection> namesakes;
  for (const KwDataItem& name : Values(nameKw)) namesakes[ToUpper(name.value)].emplace_back(name);
  for (const KwDataItem& name : Values(nameKw))
    CheckName(chk, name, namesakes[ToUpper(name.value)]);
}

void CheckFullRows12302(Chk& chk, std::optional<int> amountKwOfRow) {
  // Shares of 50 and 49 leave a row alone, while 50 and 50 make it need an amount of at least
  // 0.001.
  for (const Row& row : RowsOf(12302))
    if (IsAtLeast(row.Sum(12302), 99.99) && !IsAtLeast(AmountOf(row, amountKwOfRow), 0.001))
      chk.PostKwRow(kWarning2, 12302, row.No(), 671);
}

void CheckAmounts13428(Chk& chk, ChkPostType type) {
  // Each amount of code 1 is compared by itself with the total of code 2: against a total of 100,
  // two amounts of 80 both pass.
  for (const KwDataItem& amount : ValuesWithCode(13428, 1))
    if (IsAbove(amount.Amount(), Row(amount).SumCodes(13428, 2) + kDime))
      chk.PostNode(type, amount, 927);
}

}  // namespace kvw1z
