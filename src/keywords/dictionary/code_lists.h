// The code lists of the session's keyword file. Any list number may be asked about: one that the
// file lacks has no entries and no default.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kvw1z {

class SysFileIn;

struct CodeListEntry {
  int code = 0;
  uint8_t yearMask = 0;  // 0 for every year
  uint16_t textPos = 0;
  uint8_t textLen = 0;  // the length of the text, plus 1
  uint8_t flags = 0;

  // The code stands at most once in a row. T1 files may say so in bit 0 of the year mask.
  bool IsSingleUse() const;
};

// False when the file holds no sound code lists.
bool LoadCodeLists(const SysFileIn& file);
void FreeCodeLists();

// A list without entries, whose codes are their own texts. Only T1 and T3 have such lists.
bool IsDynamicCodeList(int listNo);
// 0 for a list without a default, and for a dynamic one.
int GetCodeListDefault(int listNo);
// The list holds every code of the product, so that a code it lacks is none. Most lists hold only
// the codes that our own rules name.
bool IsCompleteCodeList(int listNo);

// The list's first entry with that code; null when there is none.
const CodeListEntry* FindCodeListEntry(int listNo, int code);
inline bool CodeListHasCode(int code, int listNo) {
  return FindCodeListEntry(listNo, code) != nullptr;
}

enum class LookupMode {
  kByCode = 5,
  kNextCurrent = 6,  // after the previous lookup of any mode; the first if that was in another list
  kByText = 7,       // the display text, whatever its case, accents and enclosing parentheses
  kFirstCurrent = 12,  // valid in the tax year
};

struct CodeQuery {
  LookupMode mode;
  int code = 0;
  std::string_view text;
  bool isQuebec = false;
};

// The first entry that answers the query; null when there is none.
const CodeListEntry* LookupCodeListEntry(int listNo, const CodeQuery& query);

// The entry's display text, with its years filled in and its conditional passages resolved.
std::string GetCodeListEntryText(const CodeListEntry& entry, bool isQuebec);

enum class CodeStatus {
  kListed = 0,    // or a code of a dynamic list
  kUnlisted = 1,  // also code 0, and any code of a keyword without a list
  kDefault = 2,
};

struct CodedValue {
  CodeStatus status = CodeStatus::kUnlisted;
  std::string text;  // the code in decimal where the list has no text for it

  bool operator==(const CodedValue&) const = default;
};

CodedValue FormatCodedValue(int kwNo, int code, bool isQuebec);

}  // namespace kvw1z
