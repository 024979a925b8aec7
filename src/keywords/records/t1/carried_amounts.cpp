/*
 * Moves amounts by year from one table to another, with reader.carried as the store between the
 * steps. The collecting functions fill it under each record's companion code, and the others read
 * it once a row calls for the amounts. Amounts are held as whole cents and turned back into text
 * with two decimals.
 */
#include "keywords/records/t1/carried_amounts.h"

#include <algorithm>
#include <utility>

#include "keywords/records/reader/groups.h"
#include "keywords/records/reader/texts.h"
#include "keywords/records/reader/walks.h"
#include "keywords/store/client_ctx.h"
#include "platform/os/numbers.h"

namespace kvw1z {
namespace {

// Cut, not rounded.
int64_t CentsOf(BodyRec rec) {
  // The limit keeps the product within the range of int64_t, where the cast is defined.
  constexpr double kLimit = 1e14;
  return static_cast<int64_t>(std::clamp(rec.Amount() * 100, -kLimit, kLimit));
}

std::string AmountText(int64_t cents) { return FormatFixed(static_cast<double>(cents) / 100, 2); }

bool HasAmounts14567(const CarriedAmounts& carried) {
  return std::ranges::any_of(carried.amounts14567,
                             [](const auto& ofYear) { return ofYear.second.cents != 0; });
}

void KeepOrDelete14567(BodyRec rec) {
  g_T1ReaderKw14567 = rec.CompanionCode();
  if (rec.CompanionCode() > 2000) return rec.Renumber(15246);
  // The column is found from its record, so it has to go first.
  ColumnsOf(rec).Take(kColumn1);
  rec.Delete();
}

}  // namespace

void CollectAmount14453(KwRdrT1& reader) {
  // A second record with the same code replaces the first, whereas AddToSum14453 adds up.
  reader.carried.amounts14453[reader.Current().CompanionCode()] = CentsOf(reader.Current());
}

void AddToSum14453(KwRdrT1& reader) { reader.carried.sum14453 += CentsOf(reader.Current()); }

void CarryRestOf14453(KwRdrT1& reader) {
  // Sets the flag as well as testing it, so a second call adds no second row.
  if (std::exchange(reader.carried.seen14592, true)) return;
  Recs row = {{14590, "6"}};
  int64_t sum = reader.carried.sum14453;
  // With a sum of 500 and amounts of 300 for 1999 and 400 for 2000, 1999 is used up and leaves
  // 200; 2000 then keeps 400 - 200 = 200, and the sum is 0.
  for (const auto& [year, cents] : reader.carried.amounts14453) {
    if (cents > sum && cents > 0)
      row.push_back({14592, WithCodeBehind(AmountText(cents - sum), year)});
    sum = std::max<int64_t>(sum - cents, 0);
  }
  // The row starts with its 14590, so a size of 1 means that no amount remained.
  if (row.size() > 1) RestOfBody(reader.Current()).Stop().InsertBefore(TableGroup("187", row));
}

void CollectAmount14567(KwRdrT1& reader) {
  const BodyRec rec = reader.Current();
  CarriedAmounts::WithColumn& amount = reader.carried.amounts14567[rec.CompanionCode()];
  amount.cents = CentsOf(rec);
  if (rec.Next().Kw() == kColumn1) amount.column1 = CentsOf(rec.Next());
}

void Divide14567ByYear(KwRdrT1& reader) {
  const BodyRec first = reader.Current().Next();
  const BodyRec end = Walk::While(first, {14567, kColumn1}).Stop();
  for (BodyRec rec = first; rec < end; rec = rec.Next())
    if (rec.Kw() == 14567) KeepOrDelete14567(rec);
  if (!reader.carried.code8Seen14143 && HasAmounts14567(reader.carried))
    RestOfGroup(reader.Current()).Stop().InsertBehind(TableGroup("133", {{14143, "8"}}));
}

void PlaceAmounts14567(KwRdrT1& reader) {
  constexpr int kYearOfCode0 = 1983;
  Recs recs;
  // The exchange empties the store, so a later 14143 finds nothing to place.
  for (const auto& [year, amount] : std::exchange(reader.carried.amounts14567, {})) {
    if (amount.cents == 0) continue;
    // The code counts years from 1983: 2000 is written as 17.
    recs.push_back({14304, WithCodeBehind(AmountText(amount.cents), year - kYearOfCode0)});
    if (amount.column1 != 0) recs.push_back({kColumn1, AmountText(amount.column1)});
  }
  reader.Current().InsertBehind(recs);
}

}  // namespace kvw1z
