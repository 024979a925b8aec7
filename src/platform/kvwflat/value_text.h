// The text of a keyword or column record: [0xFB] value [blank companion] [annotations].
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/kvwflat/record_body.h"

namespace kvw1z {

inline constexpr char kMarkedByte = '\xFB';
inline constexpr char kAnnotationByte = '\xF1';
inline constexpr std::string_view kCodedTextSeparator = "\xF1  ";
inline constexpr int kNoteNumberBits = 0x1F;

// What a text holds, without the mark that may stand before it.
inline std::string_view WithoutMark(std::string_view text) {
  return text.substr(text.starts_with(kMarkedByte) ? 1 : 0);
}

// Where the first annotation starts; npos when there is none. The annotation byte is also the
// letter n with a tilde, so it counts only before '&', '!' or '?'.
size_t FindAnnotation(std::string_view text);

inline bool HasAnnotation(std::string_view text) {
  return FindAnnotation(text) != std::string_view::npos;
}

struct ValueText {
  std::string_view value{};
  // Nothing when the text ends with its first word; empty when only blanks follow that word.
  std::optional<std::string_view> companion{};
  bool marked = false;
  int noteNo = 0;
  bool exclMark = false;
  bool questionMark = false;

  bool operator==(const ValueText&) const = default;
};

// The value of a keyword that has a companion is one word. The result points into `text`.
ValueText SplitValueText(std::string_view text, bool keywordHasCompanion);

// A main value that was stored without its code has this one.
inline constexpr std::string_view kImpliedCode = "1";

// The companion of a main value whose keyword keeps a code there, in a record of that data version.
std::string_view CodeCompanionOf(const ValueText& text, int dataVersion);

// The query mark of a value that has a link slot, or that a column value follows, is written
// inside the note annotation.
enum class QueryPlace { kOwnAnnotation, kInNote };

std::string ComposeValueText(const ValueText& text, QueryPlace place = QueryPlace::kOwnAnnotation);

// T2 and T5013 store a name in pieces of 60 characters, under these three keywords.
inline constexpr int kNamePieceKeywords[] = {102, 27362, 27363};
inline constexpr size_t kNamePieceLength = 60;
inline constexpr size_t kMaxLongNameLength = std::size(kNamePieceKeywords) * kNamePieceLength;

// The annotations follow the last piece. False when a piece does not fit the body.
bool AppendLongName(BodyWriter& body, const ValueText& name,
                    QueryPlace place = QueryPlace::kOwnAnnotation);

// The text of the name whose first piece is at `offset`, which moves on to its last piece.
std::string JoinLongName(const KwRecordBody& body, size_t& offset);

// The display form of a coded value: a code that carries a text of its own, as "other" codes do.
struct CodedText {
  int code = 0;
  std::string_view text;

  bool operator==(const CodedText&) const = default;
};

// The code, the separator and the text.
std::string ComposeCodedText(int code, std::string_view text);
// Nothing for a text of another form.
std::optional<CodedText> SplitCodedText(std::string_view text);

}  // namespace kvw1z
