/*
 * Folds the table rows of one type into a row of another. The heads of both types are collected
 * first, then each row that goes is emptied into a single HeldRow, and that is finally added to
 * the first row that stays. Within HeldRow, a value of 0 means that nothing is held.
 */
#include "keywords/records/t2/row_merge.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

#include "keywords/records/reader/texts.h"
#include "keywords/records/reader/walks.h"

namespace kvw1z {
namespace {

constexpr int kTypeKw = 20710;
constexpr int kTextKw = 20730;
constexpr int kCodedKw = 20740;

// Code 0 accepts any companion and writes the bare amount. Any other code has to match the
// record's and is written behind the amount.
struct HeldAmount {
  int kw;
  int code = 0;
  int64_t value = 0;

  bool IsFor(BodyRec rec) const {
    return rec.Kw() == kw && (code == 0 || rec.CompanionCode() == code);
  }
  std::string TextOf(int64_t amount) const {
    return code == 0 ? std::to_string(amount) : WithCodeBehind(std::to_string(amount), code);
  }
};

// What has been taken out of the rows of type 2.
class HeldRow {
 public:
  void TakeFrom(const Walk& row);
  void AddTo(const Walk& row);

 private:
  HeldAmount* AmountFor(BodyRec rec);
  bool HoldsCodedAmount() const;

  Recs texts_;
  std::array<HeldAmount, 8> amounts_ = {{{20750},
                                         {27501},
                                         {20758},
                                         {kCodedKw, 2},
                                         {kCodedKw, 3},
                                         {kCodedKw, 4},
                                         {kCodedKw, 5},
                                         {kCodedKw, 6}}};
};

HeldAmount* HeldRow::AmountFor(BodyRec rec) {
  for (HeldAmount& held : amounts_)
    if (held.IsFor(rec)) return &held;
  return nullptr;
}

bool HeldRow::HoldsCodedAmount() const {
  return std::ranges::any_of(
      amounts_, [](const HeldAmount& held) { return held.kw == kCodedKw && held.value != 0; });
}

void HeldRow::TakeFrom(const Walk& row) {
  texts_ += row.Take(kTextKw);
  for (BodyRec rec : row) {
    HeldAmount* held = AmountFor(rec);
    if (held) held->value = rec.Value();
    if (rec.Kw() == kCodedKw ? HoldsCodedAmount() : held != nullptr) rec.Delete();
  }
}

// With 100 held for 20750 and a 20750 of 40 in the row, the record becomes 140. The exchange sets
// the held value to 0, so a second 20750 keeps its own amount, and only amounts that met no record
// are inserted at the end of the row, behind the texts.
void HeldRow::AddTo(const Walk& row) {
  for (BodyRec rec : row)
    if (HeldAmount* held = AmountFor(rec))
      rec.SetText(held->TextOf(rec.Value() + std::exchange(held->value, 0)));
  Recs rest = texts_;
  for (const HeldAmount& held : amounts_)
    if (held.value != 0) rest.push_back({held.kw, held.TextOf(held.value)});
  row.Stop().InsertBefore(rest);
}

std::vector<BodyRec> RowsOfType(BodyRec first, int type) {
  std::vector<BodyRec> heads;
  for (BodyRec rec : Walk::While(first, kAnyCode))
    if (rec.Kw() == kTypeKw && rec.Value() == type) heads.push_back(rec);
  return heads;
}

}  // namespace

void MergeRowsOf20710(KwRdr& reader) {
  const std::vector<BodyRec> staying = RowsOfType(reader.Current(), 1);
  const std::vector<BodyRec> going = RowsOfType(reader.Current(), 2);
  if (going.empty()) return;
  if (staying.empty()) return going.back().SetText("1");
  HeldRow held;
  for (BodyRec head : going) {
    // The deleted head still serves as the starting point of the walk over its group.
    head.Delete();
    held.TakeFrom(RestOfGroup(head));
  }
  held.AddTo(RestOfGroup(staying.front()));
}

}  // namespace kvw1z
