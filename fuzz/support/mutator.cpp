/*
 * Changes an input by one randomly picked step: it adds, removes, copies or repeats lines, alters
 * a number or raw bytes, or moves the year. New lines come from the target's NewLines, which is
 * told the keyword found near the insertion point. Graft puts a run of lines from one list into
 * another, and also serves to copy lines within an input.
 */
#include "support/mutator.h"

#include <map>

#include "platform/kvwkw/sys_file.h"
#include "platform/os/ascii.h"
#include "platform/os/numbers.h"
#include "support/keyword_values.h"
#include "support/libfuzzer.h"
#include "support/office.h"

namespace kvw1z::fuzz {
namespace {

constexpr char kDigits[] = "0123456789";
constexpr size_t kRoomToGrow = 300;

// Every year's file has all the keywords.
const CKwList& KeywordsOf(ReturnType type) {
  // Kept for the whole run, so each type's keywords are loaded once.
  static std::map<ReturnType, CKwList> lists;
  const auto [entry, isNew] = lists.try_emplace(type);
  if (isNew) entry->second.Init(ShippedFile(KeywordFileName(type, 2024, 'E')), type, 2024);
  return entry->second;
}

int FirstNumber(std::string_view line) { return ToInt(Slice(line, line.find_first_of(kDigits))); }

// May give the end, so the result is a place to insert at, not always an item to read.
template <typename Items>
auto Somewhere(Dice& dice, Items& items) {
  return items.begin() + dice.Roll(0, static_cast<int>(items.size()));
}

// The run is empty when it starts at the end, as with an empty list.
template <typename Items>
auto SomeRun(Dice& dice, Items& lines) {
  const auto first = Somewhere(dice, lines);
  const int rest = static_cast<int>(lines.end() - first);
  return std::pair(first, first + std::min(dice.Low(1, 40), rest));
}

std::string& SomeLine(Dice& dice, Lines& lines) {
  if (lines.empty()) lines.emplace_back();
  return lines[dice.Roll(0, static_cast<int>(lines.size()) - 1)];
}

void AddLines(Dice& dice, Input& input) {
  const auto at = Somewhere(dice, input.lines);
  Place place{KeywordsOf(input.type), input.year};
  // Takes the number from the line before the new ones; at the start there is none.
  if (at != input.lines.begin()) place.kwIndex = place.keywords.IsForId(FirstNumber(at[-1]));
  const Lines added = NewLines(dice, place);
  input.lines.insert(at, added.begin(), added.end());
}

void RemoveLines(Dice& dice, Input& input) {
  const auto [first, end] = SomeRun(dice, input.lines);
  input.lines.erase(first, end);
}

// The copy is needed because a vector cannot insert a range of its own elements.
void CopyLines(Dice& dice, Input& input) { Graft(dice, input.lines, Lines(input.lines)); }

// Now and then often enough to fill a record, or to use up the rows or the link slots.
void RepeatLines(Dice& dice, Input& input) {
  const auto [first, end] = SomeRun(dice, input.lines);
  Lines copies;
  for (int count = dice.OneIn(20) ? dice.Roll(10, 300) : 1; count > 0; --count)
    copies.insert(copies.end(), first, end);
  input.lines.insert(end, copies.begin(), copies.end());
}

void ChangeNumber(Dice& dice, Input& input) {
  std::string& line = SomeLine(dice, input.lines);
  const size_t digit = line.find_first_of(kDigits, Somewhere(dice, line) - line.begin());
  if (digit == std::string::npos) return;
  // Goes back to the number's first digit. In "a 702", a hit on the 0 gives start 2, and without a
  // non-digit before it npos + 1 gives 0.
  const size_t start = line.find_last_not_of(kDigits, digit) + 1;
  const std::string_view old = LeadingDigits(Slice(line, start));
  // In 64 bits, so that going past 2147483647 does not overflow.
  const std::string near = std::to_string(int64_t{ToInt(old)} + dice.Roll(-3, 3));
  line.replace(start, old.size(), dice.OneIn(3) ? near : SomeNumber(dice));
}

void ChangeBytes(Dice& dice, Input& input) {
  std::string& line = SomeLine(dice, input.lines);
  const size_t size = line.size();
  // The mutation writes in place, so the line is lengthened first and then cut to the size
  // returned.
  line.resize(size + kRoomToGrow);
  line.resize(LLVMFuzzerMutate(reinterpret_cast<uint8_t*>(line.data()), size, line.size()));
}

void ChangeYear(Dice& dice, Input& input) {
  input.year = dice.Roll(dice.Pick({kFirstYear, 2015}), kLastYear);
}

}  // namespace

void Mutate(Dice& dice, Input& input) {
  // The repeats are weights: 5 of the 14 entries add lines.
  dice.Pick({AddLines, AddLines, AddLines, AddLines, AddLines, ChangeNumber, ChangeNumber,
             ChangeNumber, ChangeBytes, ChangeBytes, RemoveLines, CopyLines, RepeatLines,
             ChangeYear})(dice, input);
}

// An empty donor gives an empty run, and nothing is inserted.
void Graft(Dice& dice, Lines& lines, const Lines& donor) {
  const auto [first, end] = SomeRun(dice, donor);
  lines.insert(Somewhere(dice, lines), first, end);
}

}  // namespace kvw1z::fuzz
