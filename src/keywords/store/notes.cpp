/*
 * Writes note text into the paragraphs of the member in g_NoteCtx and deletes paragraphs whose
 * values go. Text is cut to length, cleaned, wrapped to the form's width and filed under the
 * keyword number and a paragraph number. NoteSetText does not touch the value store: its caller
 * has to store the value text it returns.
 */
#include "keywords/store/notes.h"

#include <algorithm>

#include "keywords/dictionary/dictionary.h"
#include "keywords/store/value_table.h"
#include "platform/kvwflat/fam_mem.h"
#include "sdk/text/words.h"

namespace kvw1z {
namespace {

constexpr size_t kMaxValueTextLength = 49;

// Permanent and load-only keywords use one record whatever the plan; the others use the record of
// the current plan.
CMemRecParaMgr& ParagraphsOf(int kwIndex) {
  const StorageClass storage = AttrOf(kwIndex).Storage();
  if (storage == StorageClass::kPermanent || storage == StorageClass::kLoadOnly)
    return g_NoteCtx.member->GetMemRecParaMgr(kRecPermanentNotes, 0);
  return g_NoteCtx.member->GetMemRecParaMgr(kRecPlanNotes, g_NoteCtx.plan);
}

// The paragraphs use these bytes (¢, £, ° and ø) for their own ends.
bool IsReserved(char c) { return c == '\xA2' || c == '\xA3' || c == '\xB0' || c == '\xF8'; }

char ParagraphChar(char c) {
  if (c == '\x04') return '\n';
  // The cast keeps bytes above 127 from counting as negative, and so as control characters, where
  // char is signed.
  const bool isControl = static_cast<unsigned char>(c) < ' ' && c != '\t' && c != '\n';
  return isControl || IsReserved(c) ? ' ' : c;
}

// A CR goes, and the character behind it stays whatever it is. Gives each character as it is
// kept, with the one that was sent.
template <typename Keep>
void ForEachParagraphChar(std::string_view text, Keep keep) {
  bool afterCr = false;
  // The limit counts the characters sent, dropped CRs included, so fewer may be kept. CR LF leaves
  // one line feed, and a ¢ right behind a CR stays a ¢.
  for (char c : text.substr(0, kMaxNoteLength)) {
    if (afterCr || c != '\r') keep(afterCr ? c : ParagraphChar(c), c);
    afterCr = !afterCr && c == '\r';
  }
}

std::string ParagraphText(std::string_view text) {
  std::string paragraph;
  ForEachParagraphChar(text, [&](char kept, char) { paragraph += kept; });
  return paragraph;
}

// The value text of a note keyword begins with its paragraph number; other values hold it in
// noteNo.
int NoteNumberOf(const KwDataItem& item) {
  return GetKeywordDisplayType(item.kwIndex) == kTypeNote ? item.Number() : item.noteNo;
}

bool SharesItsNote(const KwDataItem& item) {
  return std::ranges::any_of(ValuesOfIndex(item.kwIndex), [&](const KwDataItem& other) {
    // The item is told from the others by address, so callers must pass the stored value itself. A
    // copy would meet its original and make the note look shared.
    return &other != &item && NoteNumberOf(other) == NoteNumberOf(item);
  });
}

}  // namespace

std::optional<std::string> NoteSetText(int kwIndex, int instance, std::string_view text) {
  if (g_NoteCtx.member == nullptr) return std::nullopt;
  const KwAttr& attr = AttrOf(kwIndex);
  CMemRecParaMgr& paragraphs = ParagraphsOf(kwIndex);
  const uint16_t number = instance != 0 ? instance : paragraphs.GetFreeInstance(attr.kwNo);
  if (number == 0) return std::nullopt;

  const int width = FormOf(kwIndex).length;
  CPara para{WrapText(ParagraphText(text), width), width, attr.codeList};
  // The title has to be read before the paragraph is moved away below.
  std::string valueText = std::to_string(number) + ' ' + std::string(para.Title());
  paragraphs.SetPara(attr.kwNo, number, std::move(para));
  return valueText.substr(0, kMaxValueTextLength);
}

std::string NoteBlankedCharacters(std::string_view text) {
  std::string blanked;
  ForEachParagraphChar(text, [&](char kept, char sent) {
    // A reserved character that was kept because it followed a CR is not reported.
    if (kept != sent && IsReserved(sent) && blanked.find(sent) == std::string::npos)
      blanked += sent;
  });
  return blanked;
}

void KwReleaseNote(const KwDataItem& item) {
  if (g_NoteCtx.member == nullptr || NoteNumberOf(item) == 0 || SharesItsNote(item)) return;
  CMemRecParaMgr& paragraphs = ParagraphsOf(item.kwIndex);
  paragraphs.DeletePara(item.KwNo(), NoteNumberOf(item));
  if (item.noteNo != 0) paragraphs.DeletePara(item.KwNo(), item.noteNo);
}

void KwRemoveEmptyValue(int kwNo) {
  const KwPos pos{FindKeywordIndex(kwNo)};
  const KwDataItem* item = KwNodeAtPos(pos);
  if (pos.kwIndex < 1 || item == nullptr || !item->value.empty()) return;
  // The note goes first, since `item` refers to the stored value that KwRemoveAt takes away.
  KwReleaseNote(*item);
  KwRemoveAt(pos);
}

}  // namespace kvw1z
