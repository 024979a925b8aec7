// What most conversion rules do to the current record.
#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "keywords/records/reader/kw_rdr.h"
#include "keywords/records/reader/walks.h"

namespace kvw1z {

using Action = std::function<void(KwRdr&)>;

// Old numbers and what they become: {{4, 13}, {5, 10}}.
class NumberMap {
 public:
  NumberMap(std::initializer_list<std::pair<int, int>> pairs) : pairs_(pairs) {}

  void Add(int old, int becomes) { pairs_.emplace_back(old, becomes); }
  std::optional<int> Find(int old) const;

 private:
  std::vector<std::pair<int, int>> pairs_;
};

// Where an action can renumber the record as well, this leaves it its keyword.
inline constexpr int kSameKw = 0;

// One after the other.
Action Do(std::vector<Action> actions);

// A deleted record is gone for the later rules too; a dropped one is only not handed out. Columns
// that either leaves behind count for the keyword before it.
Action Delete();
Action Drop();
Action DropWithColumns();
Action DropRestOfGroup();

Action Renumber(int kw);
Action Become(int kw, std::string text);
Action SetText(std::string text);
// A blank and the code follow the whole text.
Action AppendCode(int code, int kw = kSameKw);
Action SetCompanion(int code, int kw = kSameKw);

// A record whose number is not in the map stays as it is. A new value is the whole text, and the
// text ends behind a new companion.
Action MapValue(NumberMap map, int kw = kSameKw);
Action MapCompanion(NumberMap map, int kw = kSameKw);

// The record's first word becomes column 1 of that keyword, which gets a main value of 0.00 unless
// it was the last to be handed out.
Action TurnIntoColumn(int kw);
// The reverse: a column 1 directly behind the record becomes a record of that keyword.
Action TurnColumnInto(int kw);

Action InsertBefore(Recs recs);
Action InsertBehind(Recs recs);
// The record's text is repeated behind it under that keyword.
Action CopyBehind(int kw);
// The record is deleted, and a linked group behind it has its text under that keyword, and its
// columns.
Action WrapInLinkedGroup(int kw);

// For the records ahead: pass RestOfGroup, RestOfInstance or another walk of walks.h.
using WalkFrom = Walk (*)(BodyRec);
Action RenumberAhead(WalkFrom walk, NumberMap map);
Action DeleteAhead(WalkFrom walk, const Codes& kws);

// See MergeAmountRecs.
Action MergeAmounts(KwCtlRecord endMark = kCtlGroupEnd);

// For the second pass, and for the first, which must delete the record from the body.
Action MoveToBucket(int bucketNo, Merge merge = Merge::kNever);
Action CutToBucket(int bucketNo, Merge merge = Merge::kNever);

}  // namespace kvw1z
