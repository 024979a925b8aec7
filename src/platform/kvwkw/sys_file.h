// The container of the system files: numbered sections behind a checksum (docs/formats.md).
#pragma once

#include <concepts>
#include <map>
#include <string>
#include <string_view>

#include "platform/os/bytes.h"

namespace kvw1z {

inline constexpr std::string_view kSysFileTag = "T1KW";

enum SysFileSection : int {
  kSectionKeywords = 4,
  kSectionMessages = 5,
  kSectionCodeLists = 6,
  kSectionCodeEntries = 7,
  kSectionCodeTexts = 8,
};

// Reads bytes in sequence. A read beyond the end gives nothing and spoils the reader for good, so
// one test of Ok() after the last read is enough.
class SectionReader {
 public:
  explicit SectionReader(std::string_view bytes) : rest_(bytes) {}

  bool Ok() const { return ok_; }
  std::string_view Rest() const { return rest_; }
  std::string_view Read(size_t length);

  template <std::integral T>
  T Read() {
    return ReadInt<T>(Read(sizeof(T)), 0);
  }
  // Bytes that follow their 16-bit length.
  std::string_view ReadBlob() { return Read(Read<uint16_t>()); }

 private:
  std::string_view rest_;
  bool ok_ = true;
};

class SysFileIn {
 public:
  // Reads the whole file. False when it is missing, cut or damaged.
  bool Init(const std::string& path);

  // The format version, which selects the layouts of the sections.
  int GetVersion() const { return version_; }
  // Empty for a section that the file lacks.
  std::string_view Section(SysFileSection number) const;

 private:
  bool Parse(std::string_view bytes);

  int version_ = 0;
  std::map<int, std::string> sections_;
};

// The name of the keyword file of one program year; only the year's last two digits count.
std::string KeywordFileName(int returnType, int year, char language);
std::string MessageFileName(char language);

}  // namespace kvw1z
