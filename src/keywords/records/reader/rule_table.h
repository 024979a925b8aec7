// Conversion rules are rows of a table: the keywords, when the rule applies, and what it does.
//
//   const RuleTable<KwRdrT1> kRules = {
//       {12461, {.years = From(2017), .changedIn = 3030}, MapValue({{4, 13}})},
//       {{14922, 14924}, {.years = From(2015), .changedIn = 2920}, AppendCode(13)},
//       {13635, {.record = UpTo(3130), .program = From(3133)}, MoveAddressToLinkedGroup},
//   };
#pragma once

#include <functional>
#include <initializer_list>
#include <unordered_map>
#include <vector>

#include "keywords/records/reader/kw_rdr.h"

namespace kvw1z {

// All that it names must hold.
struct Guard {
  // No earlier rule of this keyword has applied to the record.
  bool otherwise = false;

  Interval years;
  // The data version that brought the new form: the record is older, and the program is not.
  int changedIn = 0;
  Interval record;
  Interval program;

  // Of the current record, as the earlier rules have left it.
  Codes value = kAnyCode;
  Codes companion = kAnyCode;

  Codes groupValue = kAnyCode;
  int heldCode = 0;  // in the reader's code list

  bool Holds(const KwRdr& reader) const;
};

// One keyword number, or several in braces.
struct Keywords : std::vector<int> {
  Keywords(int only) : vector({only}) {}
  Keywords(std::initializer_list<int> several) : vector(several) {}
};

// The action is one of actions.h, a function that takes the reader, or a member of the reader.
template <class Reader>
struct ConversionRule {
  Keywords keywords;
  Guard guard;
  std::function<void(Reader&)> action;
};

template <class Reader>
class RuleTable {
 public:
  RuleTable(std::initializer_list<ConversionRule<Reader>> rules) : rules_(rules) {
    for (size_t row = 0; row < rules_.size(); ++row)
      for (int kw : rules_[row].keywords) rowsOf_[kw].push_back(row);
  }

  // Runs the keyword's rules whose guards hold, in the order of the table, also when one of them
  // renumbers the record. False when none applied.
  bool Apply(Reader& reader, int kw) const {
    const auto rows = rowsOf_.find(kw);
    if (rows == rowsOf_.end()) return false;
    bool applied = false;
    for (size_t row : rows->second) {
      const ConversionRule<Reader>& rule = rules_[row];
      if ((applied && rule.guard.otherwise) || !rule.guard.Holds(reader)) continue;
      rule.action(reader);
      applied = true;
    }
    return applied;
  }
  bool Apply(Reader& reader) const { return Apply(reader, reader.Current().Kw()); }

 private:
  std::vector<ConversionRule<Reader>> rules_;
  std::unordered_map<int, std::vector<size_t>> rowsOf_;
};

}  // namespace kvw1z
