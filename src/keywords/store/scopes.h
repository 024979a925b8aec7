// Questions about a keyword within one table row, or within one instance of a linked group:
//
//   for (const KwDataItem& slip : Values(12461))
//     if (Row(slip).HasCode(12742, {4, 6}) && !Row(slip).Has(13339)) ...
#pragma once

#include <optional>
#include <string_view>

#include "keywords/store/queries.h"

namespace kvw1z {

class Scope {
 public:
  ValueList Values(int kwNo) const;
  Selection ValuesWithCode(int kwNo, const Codes& codes) const;

  // The keyword has a value here, if only an empty one.
  bool Has(int kwNo) const;
  bool HasAny(std::initializer_list<int> kwNos) const;

  // The first value here; null, empty or 0 when there is none.
  const KwDataItem* First(int kwNo) const;
  std::string_view Text(int kwNo) const;
  int Number(int kwNo) const;
  double Amount(int kwNo) const;
  int Code(int kwNo) const;
  int Day(int kwNo) const;

  // Any value here.
  const KwDataItem* FindCode(int kwNo, const Codes& codes) const;
  bool HasCode(int kwNo, const Codes& codes) const;

  // Sums take the main column only; SumCodes goes by the number in the companion.
  double Sum(int kwNo) const;
  double SumCodes(int kwNo, const Codes& codes) const;

 protected:
  enum class Kind { kRow, kInstance };
  Scope(Kind kind, int id) : kind_(kind), id_(id) {}
  int Id() const { return id_; }

 private:
  ValueList ValuesToSearch(int kwNo) const;

  Kind kind_;
  int id_;
};

// The values in one row. Row 0 holds none, but its searches by code look through every row: that
// is how a keyword is asked about before it has a row.
class Row : public Scope {
 public:
  explicit Row(int row) : Scope(Kind::kRow, row) {}
  explicit Row(const KwPos& pos) : Row(pos.row) {}

  int No() const { return Id(); }
  double SumSubRow(int kwNo, int subRow) const;
};

// The rows in which the keyword has a value, in order.
std::vector<Row> RowsOf(int kwNo);

// The values that carry one link slot: given a linking value, or any value of the instance that it
// owns, these are the values of that instance.
class Instance : public Scope {
 public:
  explicit Instance(const KwPos& pos) : Scope(Kind::kInstance, pos.linkSlot) {}

  // The slot is in use.
  bool IsLinked() const;
  // The linking value, and the row in which it stands; nothing without a link.
  const KwDataItem* Owner() const;
  std::optional<Row> OwnerRow() const;
  // The keyword of the linking value; 0 without a link.
  int OwnerKwNo() const;
  // The row of the linked group that the instance uses; 0 without a link, or without a value.
  int LinkedRow() const;
  // Where the keyword's first value in this instance stands, or would stand.
  KwPos PosOf(int kwNo) const;
};

}  // namespace kvw1z
