// The body of a permanent or year record: keyword records, each a 16-bit number, a text and a NUL.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kvw1z {

// The record numbers 9900 to 9999 are not keywords.
enum KwCtlRecord : int {
  kCtlDeleted = 9900,
  kCtlColumnBase = 9950,   // plus a column: a value in that column of the last keyword record
  kCtlLinkedStart = 9988,  // its text is the group id, as is that of kCtlGroupStart
  kCtlLinkedEnd = 9989,
  kCtlNotNew = 9990,       // other programs write it; such a year is not rolled forward
  kCtlHeaderQuery = 9991,  // the number of a header keyword that has the query mark
  kCtlHeaderNote = 9992,   // the number of a header keyword, a blank and its note number
  kCtlDiagnostic = 9995,
  kCtlDiagnosticSummary = 9996,
  kCtlGroupStart = 9998,
  kCtlGroupEnd = 9999,
};

inline constexpr int kMaxColumn = 20;
inline constexpr size_t kRecordNumberSize = 2;
inline constexpr size_t kMaxRecordText = 254;  // a reader passes over the rest of a longer text

constexpr bool IsControlNumber(int number) {
  return number >= kCtlDeleted && number <= kCtlGroupEnd;
}

constexpr bool IsColumnNumber(int number) {
  return number > kCtlColumnBase && number <= kCtlColumnBase + kMaxColumn;
}

struct KwRecord {
  int kwNo = 0;           // a keyword number, a control number, or 0 for a record to pass over
  std::string_view text;  // points into the body

  bool operator==(const KwRecord&) const = default;
};

// A view of a body, for `for (const KwRecord& record : KwRecordBody(bytes))`. A last record that
// is cut short reads as far as it goes.
class KwRecordBody {
 public:
  class Iterator;

  explicit KwRecordBody(std::string_view bytes) : bytes_(bytes) {}

  // Number 0 and an empty text when not even the number lies inside the body.
  KwRecord At(size_t offset) const;
  // As At gives it, without the search for the end of the text.
  int NumberAt(size_t offset) const;
  // Where the record after the one at `offset` starts; never beyond the end of the body.
  size_t NextOffset(size_t offset) const;

  // The text of the first record with this number.
  std::optional<std::string_view> Find(int kwNo) const;
  bool Has(int kwNo) const { return Find(kwNo).has_value(); }

  Iterator begin() const;
  Iterator end() const;

 private:
  std::string_view bytes_;
};

class KwRecordBody::Iterator {
 public:
  Iterator(KwRecordBody body, size_t offset) : body_(body), offset_(offset) {}

  KwRecord operator*() const { return body_.At(offset_); }
  Iterator& operator++() {
    offset_ = body_.NextOffset(offset_);
    return *this;
  }
  bool operator==(const Iterator& other) const { return offset_ == other.offset_; }

 private:
  KwRecordBody body_;
  size_t offset_;
};

// The bytes of one record.
std::string BuildKwRecord(int kwNo, std::string_view text);

// Fills a body, of whose capacity the last byte is never used.
class BodyWriter {
 public:
  explicit BodyWriter(size_t capacity) : capacity_(capacity) {}

  // A record that does not fit is left out whole, which gives false and makes the body `Full`.
  bool Append(int kwNo, std::string_view text = {});

  bool Full() const { return full_; }
  const std::string& Bytes() const { return bytes_; }

 private:
  size_t capacity_;
  std::string bytes_;
  bool full_ = false;
};

}  // namespace kvw1z
