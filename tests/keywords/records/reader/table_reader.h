/*
 * Lets a test drive the keyword reader with rules and group hooks of its own, without writing a
 * subclass.
 */
#pragma once

#include <functional>
#include <utility>

#include "keywords/records/reader/rule_table.h"
#include "support/conversion_fixture.h"

namespace kvw1z {

// A reader whose rules a test supplies. It needs no session: every keyword takes the same rules.
class TableReader : public KwRdr {
 public:
  using Rules = RuleTable<KwRdr>;

  TableReader(const KwRdrInput& input, Rules rules) : KwRdr(input), rules_(std::move(rules)) {}
  // The three numbers are the record, the program and the year that guards compare with.
  TableReader(const Recs& recs, Rules rules, size_t capacity = 32000)
      : TableReader({BodyOf(recs), capacity, 3000, 4024, 2024}, std::move(rules)) {}

  // This and the two hooks have to be set before the reading starts; left alone, they do nothing.
  Rules preScanRules = {};
  std::function<void(KwRdr&)> beginGroup = [](KwRdr&) {};
  // Returns true when it has put records before the group's end that are still to be converted.
  std::function<bool(KwRdr&)> endGroup = [](KwRdr&) { return false; };

 private:
  void PreScanOtherRec() override { preScanRules.Apply(*this); }
  void ConvertOtherRec() override { rules_.Apply(*this); }
  void BeginGroup() override { beginGroup(*this); }
  bool EndGroup() override { return endGroup(*this); }

  Rules rules_;
};

inline Recs Convert(const Recs& in, TableReader::Rules rules) {
  TableReader reader(in, std::move(rules));
  return ReadAll(reader);
}

}  // namespace kvw1z
