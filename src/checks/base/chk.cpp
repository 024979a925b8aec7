/*
 * Collects the findings of a check run in two bounded lists, one for errors and one for the rest.
 * The posting helpers work out a position or test a condition and then hand over to Post, which
 * settles the kind, drops waived posts and appends while there is room. BeginRun must come first,
 * since it empties both lists. What is posted after a list has filled up is lost, so earlier rules
 * win.
 */
#include "checks/base/chk.h"

#include <optional>

#include "keywords/dictionary/dictionary.h"
#include "keywords/store/value_table.h"
#include "sdk/session/session.h"

namespace kvw1z {
namespace {

constexpr int kMsgMissingInT5013 = 1049;

// kNoPost and any number without a case give no kind, which makes Post drop the finding.
std::optional<int> KindOf(ChkPostType type) {
  switch (type) {
    case kError1:
    case kWarning2:
    case kNotice8: return 0;
    case kError5:
    case kWarning6:
    case kNotice11: return 1;
    case kNotice7: return 2;
    case kNotice3: return 3;
    case kNotice10: return 4;
    case kNotice9: return 5;
    default: return std::nullopt;
  }
}

bool IsError(ChkPostType type) { return type == kError1 || type == kError5; }

bool IsWaivedBy(ChkPostType type, const KwDataItem* value) {
  return (type == kWarning2 || type == kWarning6) && value && value->IsMarked();
}

}  // namespace

void Chk::BeginRun() { findings_ = {}; }

bool Chk::IsFull(ChkPostType type) const {
  return IsError(type) ? findings_.listB.size() >= kListBCapacity
                       : findings_.listA.size() >= kListACapacity;
}

void Chk::Post(ChkPostType type, const KwPos& pos, int message, std::string_view text) {
  const std::optional<int> kind = KindOf(type);
  if (!kind || message <= 0 || IsWaivedBy(type, KwNodeAtPos(pos))) return;
  // The swap touches only kMsgMissing, so a rule with its own message number keeps it in a T5013
  // return.
  if (message == kMsgMissing && g_ReturnType == RT_T5013) message = kMsgMissingInT5013;
  auto& list = IsError(type) ? findings_.listB : findings_.listA;
  // The two lists fill up separately: an eleventh error is dropped even while list A still has
  // room.
  if (!IsFull(type)) list.push_back({pos, *kind, message, std::string(text)});
}

void Chk::PostNode(ChkPostType type, const KwDataItem& value, int message, std::string_view text) {
  // The mark is read from the value itself here, and Post looks it up again by position; either
  // one is enough to waive a warning.
  if (!IsWaivedBy(type, &value)) Post(type, value, message, text);
}

void Chk::PostKw(ChkPostType type, int kwNo, int message, std::string_view text) {
  Post(type, PosOf(kwNo), message, text);
}

void Chk::PostKwRow(ChkPostType type, int kwNo, int row, int message, std::string_view text) {
  Post(type, PosOf(kwNo, row), message, text);
}

void Chk::PostKwAtNode(ChkPostType type, int kwNo, const KwPos& value, int message,
                       std::string_view text) {
  // The copy keeps the value's coordinates and changes only the keyword. If the dictionary does
  // not know kwNo, the finding stays on the value's own keyword.
  KwPos beside = value;
  if (const int kwIndex = FindKeywordIndex(kwNo); kwIndex > 0) beside.kwIndex = kwIndex;
  Post(type, beside, message, text);
}

void Chk::RefuseCode(ChkPostType type, int kwNo, int code) {
  for (const KwDataItem& value : ValuesWithCode(kwNo, code))
    PostNode(type, value, kMsgWithdrawnCode);
}

void Chk::RequireInRow(ChkPostType type, const KwPos& cause, int kwNo, int message) {
  if (!Row(cause).Has(kwNo)) PostKwRow(type, kwNo, cause.row, message);
}

void Chk::RequireBeside(ChkPostType type, const KwPos& cause, int kwNo, int message) {
  if (!Row(cause).Has(kwNo)) PostKwAtNode(type, kwNo, cause, message);
}

void Chk::RequireInInstance(ChkPostType type, const KwPos& cause, int kwNo, int message) {
  if (!Instance(cause).Has(kwNo)) PostKwAtNode(type, kwNo, cause, message);
}

}  // namespace kvw1z
