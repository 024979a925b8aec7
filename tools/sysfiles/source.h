// The lines and words of the source files in data/.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kvw1z::sysfiles {

struct Place {
  std::string file;
  int line = 0;

  std::string ToString() const { return file + ":" + std::to_string(line); }
};

// Its text is "file:line: reason".
class SourceError : public std::runtime_error {
 public:
  SourceError(const Place& place, const std::string& reason)
      : std::runtime_error(place.ToString() + ": " + reason) {}
};

struct SourceFile {
  std::string path;
  std::string text;  // UTF-8
};

// Throws std::runtime_error when the file cannot be read.
SourceFile ReadSourceFile(const std::string& path);

struct Line {
  Place place;
  std::string text;  // without the white space around it

  [[noreturn]] void Fail(const std::string& reason) const { throw SourceError(place, reason); }

  // Up to a comment. A text in double quotes is one word, and keeps its opening quote.
  std::vector<std::string> Words() const;
  // These fail the line for a word that is anything else.
  int Number(std::string_view word, int lowest, int highest) const;
  std::vector<int> Numbers(std::string_view word, int lowest, int highest) const;  // 1,3..5
  std::string OemText(std::string_view utf8, size_t maxLength) const;
};

// Those that hold more than white space or a comment.
std::vector<Line> LinesOf(const SourceFile& file);

std::vector<std::string_view> Split(std::string_view text, std::string_view separator);

}  // namespace kvw1z::sysfiles
