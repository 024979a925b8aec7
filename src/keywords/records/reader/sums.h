// Folding several records of an amount into one.
#pragma once

#include <cstdint>
#include <functional>

#include "keywords/records/reader/walks.h"

namespace kvw1z {

struct RecSum {
  double amount = 0;
  int64_t value = 0;  // of the amounts without their cents
  int count = 0;
};

// Adds up, and deletes, the walk's records of that keyword that have one of the companion codes.
RecSum TakeSum(const Walk& walk, int kw, const Codes& companionCodes = kAnyCode);

// An amount with its shares in columns 1, 8, 11 and 12. A column that a record lacks has the
// record's whole amount, so a column is written only where it differs from the total.
class ColumnSums {
 public:
  static constexpr int kColumns[] = {9951, 9958, 9961, 9962};

  // Adds a record and its columns, each read by BodyRec::Amount or BodyRec::Value.
  void Add(BodyRec rec, const Walk& columns, const std::function<double(const BodyRec&)>& read);
  Recs ToRecs(int kw, const std::function<std::string(double)>& write) const;

 private:
  double total_ = 0;
  double columns_[std::size(kColumns)] = {};
};

// Folds `first` and the later records of its keyword, up to the `endMark` of its table group or
// linked group, into one of whole dollars. The first record of a body is left alone.
void MergeAmountRecs(BodyRec first, KwCtlRecord endMark);

}  // namespace kvw1z
