// The code lists as the keyword file stores them.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "keywords/dictionary/code_lists.h"

namespace kvw1z {

inline constexpr size_t kMaxCodeTextLength = 75;
// In the flags of a stored list.
inline constexpr unsigned kCompleteCodeList = 1;

struct CodeList {
  size_t firstEntry = 0;
  size_t entryCount = 0;
  int defaultCode = 0;
  bool isComplete = false;
};

struct CodeListTables {
  int version = 0;
  std::vector<CodeList> lists;  // by list number
  std::vector<CodeListEntry> entries;
  std::string texts;

  // An empty list for 0, and for a number beyond the last.
  CodeList List(int listNo) const;
  std::span<const CodeListEntry> EntriesOf(int listNo) const;
  std::string_view StoredText(const CodeListEntry& entry) const;
};

// Nothing when a section is cut, or a list reaches beyond the entries.
std::optional<CodeListTables> ReadCodeListTables(const SysFileIn& file);

}  // namespace kvw1z
