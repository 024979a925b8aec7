// The container of the system files: numbered sections behind a checksum (docs/formats.md).
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/os/byte_reader.h"

namespace kvw1z {

inline constexpr std::string_view kSysFileTag = "T1KW";

enum SysFileSection : int {
  kSectionKeywords = 4,
  kSectionMessages = 5,
  kSectionCodeLists = 6,
  kSectionCodeEntries = 7,
  kSectionCodeTexts = 8,
  kSectionAuxTable = 16,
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
