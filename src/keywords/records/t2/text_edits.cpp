/*
 * Supplies actions that edit, renumber, copy, split or drop the current record. The three wrappers
 * at the top take another action and run it only if their test of the text holds. An action that
 * moves part of the text to a new record inserts that record first and shortens its own text last,
 * since both come from the same text.
 */
#include "keywords/records/t2/text_edits.h"

#include <algorithm>
#include <utility>

#include "keywords/dictionary/code_lists.h"
#include "keywords/dictionary/dictionary.h"
#include "keywords/records/reader/texts.h"
#include "platform/kvwflat/value_text.h"
#include "platform/os/ascii.h"
#include "platform/os/numbers.h"
#include "sdk/text/identifiers.h"
#include "sdk/text/words.h"

namespace kvw1z {
namespace {

constexpr size_t kRootLength = 9;
// The root, "RC" and a four-digit account number.
constexpr size_t kBusinessNumberLength = 15;
constexpr int kListOf26097 = 483;
constexpr int kGifiList = 236;

// What is to follow the root in place of `rest`; nothing when `rest` is to stay.
std::optional<std::string> CompletedAccount(std::string_view rest) {
  if (rest.empty() || rest == "RC") return "RC0001";
  // "0002" becomes "RC0002". Four characters that already begin with "RC", such as "RC12", stay as
  // they are.
  if (rest.size() == 4 && !StartsWithIgnoringCase(rest, "RC")) return "RC" + std::string(rest);
  return std::nullopt;
}

void InsertCompanion(BodyRec rec, int code) {
  const std::string text = rec.Text();
  const std::string word = std::to_string(code);
  if (text.size() + word.size() <= kMaxRecordText) rec.SetText(InsertCompanionWord(text, word));
}

// Only a list that holds every code of the product can say that a code is none.
void DropUnlistedCode(KwRdr& reader, int code, int listNo) {
  if (IsCompleteCodeList(listNo) && !CodeListHasCode(code, listNo)) reader.DropRec();
}

}  // namespace

// The test runs when the action is applied, on the record then in hand, and not when the wrapper
// is made.
Action IfNoCompanion(Action action) {
  return [action = std::move(action)](KwRdr& reader) {
    if (reader.Current().Companion().empty()) action(reader);
  };
}

Action IfShorter(size_t limit, Action action) {
  return [limit, action = std::move(action)](KwRdr& reader) {
    if (reader.Current().Text().size() < limit) action(reader);
  };
}

// A value of 4 characters passes a limit of 5 however long its companion is.
Action IfValueIsShorter(size_t limit, Action action) {
  return [limit, action = std::move(action)](KwRdr& reader) {
    if (CutAtCompanion(reader.Current().Text()).size() < limit) action(reader);
  };
}

void CompleteBusinessNumber(KwRdr& reader) {
  const std::string text = reader.Current().Text();
  const std::string root = text.substr(0, kRootLength);
  if (root.size() < kRootLength || !IsValidSin(root)) return;
  if (const auto account = CompletedAccount(Slice(text, kRootLength)))
    reader.Current().SetText(root + *account);
}

void MoveBusinessNumberTo29074(KwRdr& reader) {
  const BodyRec rec = reader.Current();
  if (rec.Text().size() == kBusinessNumberLength) rec.Renumber(29074);
}

void Recode20080(KwRdr& reader) {
  std::string text = reader.Current().Text();
  const int code = ToInt(WithoutMark(text));
  // 15, 16 and 17 all start with 1, so the first 1 of the marked text is where the two digits
  // stand, and "16" becomes "7".
  if (Between(15, 17).Contains(code))
    reader.Current().SetText(text.replace(text.find('1'), 2, "7"));
}

void Recode20530(KwRdr& reader) {
  // Without 27036 in the dictionary, old and new codes could not be told apart, so nothing is
  // mapped.
  if (FindKeywordIndex(27036) < 0) return;
  const BodyRec rec = reader.Current();
  // Has to come before the mapping, which turns 2 into 4: afterwards a former 4, which gets a
  // 27036, would look the same as a new one, which gets none.
  if (IsOneOf(rec.Value(), {4, 5, 7, 9})) rec.InsertBehind({{27036, "1"}});
  MapValue({{2, 4}, {3, 5}, {6, 7}, {10, 9}})(reader);
}

void Code20140(KwRdr& reader) { AppendCode(reader.HoldsCode(kQuebecCode) ? 10 : 4)(reader); }

void InsertCompanion1(KwRdr& reader) { InsertCompanion(reader.Current(), 1); }

void EndBehindCodeOtherThan1(KwRdr& reader) {
  const BodyRec rec = reader.Current();
  // Setting the companion to its own code drops the text behind that code.
  if (!rec.Companion().empty() && rec.CompanionCode() != 1)
    SetCompanion(rec.CompanionCode())(reader);
}

void WriteWithCents(KwRdr& reader) {
  reader.Current().SetText(FormatFixed(reader.Current().Amount(), 2));
}

void TurnColumnsIntoCodes(KwRdr& reader) {
  const BodyRec rec = reader.Current();
  std::vector<int> vacant = reader.HeldCodes();
  std::erase_if(vacant, [](int code) { return !IsOneOf(code, {kQuebecCode, 9, 12}); });
  // Column 1 gives code 2. A column takes its code off the vacant list, so that the main value
  // cannot get the same one: with 2 and 9 held and column 1 present, the main value gets 9.
  for (BodyRec column : ColumnsOf(rec)) {
    const int code = column.Kw() - kCtlColumnBase + 1;
    column.Renumber(rec.Kw());
    InsertCompanion(column, code);
    std::erase(vacant, code);
  }
  // Left to the end, as the loop still takes the keyword number from the main record.
  vacant.empty() ? reader.DropRec() : InsertCompanion(rec, vacant.front());
}

void RenumberByCompanion23440(KwRdr& reader) {
  const BodyRec rec = reader.Current();
  if (const auto kw = NumberMap{{2, 27414}, {3, 27415}, {8, 27416}}.Find(rec.CompanionCode()))
    rec.Rewrite(*kw, CutAtCompanion(rec.Text()));
}

void MoveAmountTo27691(KwRdr& reader) {
  const BodyRec rec = reader.Current();
  // Without a companion the text would end up empty below.
  if (rec.Companion().empty()) return;
  rec.InsertBehind({{27691, WithCodeBehind(FirstWord(rec.Text()), 13)}});
  rec.SetText(rec.Companion());
}

void MoveCompanionTo27826(KwRdr& reader) {
  const BodyRec rec = reader.Current();
  // When a linked group starts right behind the record, the new record goes inside it as its
  // first, and so does not part the group from its owner.
  const BodyRec before = rec.Next().Kw() == kCtlLinkedStart ? rec.Next() : rec;
  before.InsertBehind({{27826, rec.Companion()}});
  rec.SetText(std::to_string(rec.Value()));
}

void MoveOrCopyTo27722(KwRdr& reader) {
  (reader.HoldsCode(6) || reader.HoldsCode(8) ? CopyBehind(27722) : Renumber(27722))(reader);
}

void SplitWordsOf27264(KwRdr& reader) {
  constexpr size_t kMaxWord = 30;
  const BodyRec rec = reader.Current();
  const std::string text = rec.Text();
  std::vector<std::string_view> words = SplitAt(text, ' ');
  // Two blanks in a row yield an empty word, which would make two words count as three.
  std::erase(words, "");
  if (words.size() == 2) rec.InsertBehind({{27441, std::string(words[1].substr(0, kMaxWord))}});
  if (!words.empty()) rec.SetText(words[0].substr(0, kMaxWord));
}

void DropUnlistedValue(KwRdr& reader) {
  DropUnlistedCode(reader, reader.Current().Value(), kListOf26097);
}

void DropUnlistedGifiLine(KwRdr& reader) {
  DropUnlistedCode(reader, reader.Current().CompanionCode(), kGifiList);
}

}  // namespace kvw1z
