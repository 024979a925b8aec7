#include "platform/kvwflat/value_text.h"

#include <span>

#include "platform/os/ascii.h"
#include "platform/os/numbers.h"

namespace kvw1z {
namespace {

constexpr size_t npos = std::string_view::npos;
constexpr int kFirstVersionWithImpliedCode = 1011;

void SplitOffCompanion(ValueText& text) {
  const size_t wordEnd = text.value.find(' ', text.value.find_first_not_of(' '));
  if (wordEnd == npos) return;
  text.companion = TrimLeft(text.value.substr(wordEnd));
  text.value = text.value.substr(0, wordEnd);
}

void ReadAnnotations(std::string_view annotations, ValueText& text) {
  std::optional<int> noteNo;
  while (!annotations.empty()) {
    const std::string_view rest = annotations.substr(1);
    const std::string_view annotation = rest.substr(0, FindAnnotation(rest));
    if (annotation[0] == '&' && !noteNo) noteNo = ToInt(annotation.substr(1)) & kNoteNumberBits;
    if (annotation[0] == '!')
      text.exclMark = true;
    else if (annotation.find('?') != npos)
      text.questionMark = true;
    annotations = rest.substr(annotation.size());
  }
  text.noteNo = noteNo.value_or(0);
}

std::string ComposeAnnotations(const ValueText& text, QueryPlace place) {
  const bool queryInNote = text.questionMark && place == QueryPlace::kInNote;
  std::string annotations;
  if (text.noteNo != 0 || queryInNote)
    annotations += Format("%c& %d%s", kAnnotationByte, text.noteNo, queryInNote ? "?" : "");
  if (text.exclMark) annotations += {kAnnotationByte, '!', ' '};
  if (text.questionMark && !queryInNote) annotations += {kAnnotationByte, '?', ' '};
  return annotations;
}

}  // namespace

size_t FindAnnotation(std::string_view text) {
  for (size_t at = text.find(kAnnotationByte); at != npos;
       at = text.find(kAnnotationByte, at + 1)) {
    const char next = CharAt(text, at + 1);
    if (next == '&' || next == '!' || next == '?') return at;
  }
  return npos;
}

ValueText SplitValueText(std::string_view text, bool keywordHasCompanion) {
  ValueText split{.value = text.substr(0, FindAnnotation(text))};
  ReadAnnotations(text.substr(split.value.size()), split);
  if (keywordHasCompanion) SplitOffCompanion(split);
  split.marked = split.value.starts_with(kMarkedByte);
  if (split.marked) split.value.remove_prefix(1);
  return split;
}

std::string_view CodeCompanionOf(const ValueText& text, int dataVersion) {
  const bool lacksCode = !text.companion || (text.companion->empty() && !text.value.empty() &&
                                             dataVersion >= kFirstVersionWithImpliedCode);
  return lacksCode ? kImpliedCode : *text.companion;
}

std::string ComposeValueText(const ValueText& text, QueryPlace place) {
  const std::string_view companion = text.companion.value_or("");
  std::string composed;
  if (text.marked) composed += kMarkedByte;
  composed += text.value;
  if (!IsBlank(text.value) && !IsBlank(companion)) composed += ' ';
  composed += companion;
  return composed + ComposeAnnotations(text, place);
}

bool AppendLongName(BodyWriter& body, const ValueText& name, QueryPlace place) {
  std::string_view rest = name.value.substr(0, kMaxLongNameLength);
  std::string piece = name.marked ? std::string(1, kMarkedByte) : std::string();
  for (const int kwNo : kNamePieceKeywords) {
    piece += rest.substr(0, kNamePieceLength);
    rest = Slice(rest, kNamePieceLength);
    if (rest.empty()) return body.Append(kwNo, piece + ComposeAnnotations(name, place));
    if (!body.Append(kwNo, piece)) break;
    piece.clear();
  }
  return false;
}

std::string JoinLongName(const KwRecordBody& body, size_t& offset) {
  std::string text(body.At(offset).text);
  for (const int kwNo : std::span(kNamePieceKeywords).subspan(1)) {
    const size_t next = body.NextOffset(offset);
    if (body.At(next).kwNo != kwNo) break;
    text += body.At(next).text;
    offset = next;
  }
  return text;
}

std::string ComposeCodedText(int code, std::string_view text) {
  return std::to_string(code).append(kCodedTextSeparator).append(text);
}

std::optional<CodedText> SplitCodedText(std::string_view text) {
  const std::string_view code = LeadingDigits(text);
  const std::string_view rest = text.substr(code.size());
  // Splitting off a companion takes the blanks of the separator with it.
  const bool separated = rest.starts_with(kCodedTextSeparator) || rest == "\xF1";
  if (code.empty() || !separated) return std::nullopt;
  return CodedText{ToInt(code), Slice(rest, kCodedTextSeparator.size())};
}

}  // namespace kvw1z
