/*
 * Finds entries in the session's code lists and turns a keyword's code into the text to show. The
 * tables are one global, filled by LoadCodeLists and emptied by FreeCodeLists; the entry pointers
 * handed out lead into it and do not outlive a reload. A second global holds the place of the last
 * lookup, so a walk with kNextCurrent is disturbed by any other LookupCodeListEntry in between,
 * including the one inside FormatCodedValue. FindCodeListEntry leaves that place alone.
 */
#include "keywords/dictionary/code_lists.h"

#include "keywords/dictionary/code_list_tables.h"
#include "keywords/dictionary/code_text.h"
#include "keywords/dictionary/dictionary.h"
#include "platform/os/ascii.h"
#include "sdk/session/config_file.h"
#include "sdk/session/session.h"
#include "sdk/text/folding.h"

namespace kvw1z {
namespace {

// Where the last lookup stopped.
struct Cursor {
  int listNo = 0;
  size_t next = 0;
};

CodeListTables g_CodeLists;
Cursor g_Cursor;

bool IsValidInTaxYear(const CodeListEntry& entry) {
  // Bit 0 can mark a single-use code on a T1, so here it is masked out as a year. A mask of 1 then
  // becomes 0, which holds for every year.
  const unsigned yearMask =
      entry.yearMask & (g_ProgramVersion >= 1000 && !IsT2OrT5013() ? ~1U : ~0U);
  return yearMask == 0 || (yearMask & g_KwList.YearMask()) != 0;
}

// One firm edition has its own words for two codes of list 60, in whichever list they appear.
const char* FirmLabel(const CodeListEntry& entry) {
  // Compares text positions, not codes, so an entry of another list matches when it points at the
  // same stored text.
  const auto sharesTextOf = [&](int code) {
    const CodeListEntry* labelled = FindCodeListEntry(60, code);
    return labelled && labelled->textPos == entry.textPos && IsFirmEdition(kQuorvelEdition);
  };
  if (sharesTextOf(1)) return "Tax Vela";
  return sharesTextOf(3) ? "Tax Prep" : nullptr;
}

std::string SearchKey(std::string_view text) {
  // "(Other)" and "other" both give OTHER. A closing parenthesis is dropped only if an opening one
  // was.
  const bool isEnclosed = text.starts_with('(');
  std::string key = FoldOemUpper(Slice(TrimLeft(Slice(text, isEnclosed ? 1 : 0)), 0, 80));
  if (isEnclosed && key.ends_with(')')) key.pop_back();
  return key;
}

bool Answers(const CodeListEntry& entry, const CodeQuery& query) {
  if (query.mode == LookupMode::kByCode) return entry.code == query.code;
  // Lookups by code or by text skip this test and may return an entry of another year.
  if (query.mode != LookupMode::kByText) return IsValidInTaxYear(entry);
  const std::string text = FoldOemUpper(GetCodeListEntryText(entry, query.isQuebec));
  return SearchKey(TrimLeft(text)) == SearchKey(query.text);
}

}  // namespace

bool CodeListEntry::IsSingleUse() const {
  return (flags & 1) != 0 || (g_ReturnType == RT_T1 && (yearMask & 1) != 0);
}

bool LoadCodeLists(const SysFileIn& file) {
  std::optional<CodeListTables> tables = ReadCodeListTables(file);
  // A failed load leaves the earlier lists in place.
  if (tables) g_CodeLists = std::move(*tables);
  return tables.has_value();
}

void FreeCodeLists() {
  g_CodeLists = {};
  g_Cursor = {};
}

bool IsDynamicCodeList(int listNo) {
  return !IsT2OrT5013() && listNo >= (g_CodeLists.version < 3 ? 200 : 240) && listNo < 280;
}

int GetCodeListDefault(int listNo) {
  return IsDynamicCodeList(listNo) ? 0 : g_CodeLists.List(listNo).defaultCode;
}

bool IsCompleteCodeList(int listNo) { return g_CodeLists.List(listNo).isComplete; }

const CodeListEntry* FindCodeListEntry(int listNo, int code) {
  for (const CodeListEntry& entry : g_CodeLists.EntriesOf(listNo))
    if (entry.code == code) return &entry;
  return nullptr;
}

const CodeListEntry* LookupCodeListEntry(int listNo, const CodeQuery& query) {
  if (listNo <= 0 || listNo >= std::ssize(g_CodeLists.lists)) return nullptr;
  if (query.mode != LookupMode::kNextCurrent || listNo != g_Cursor.listNo) g_Cursor = {listNo};
  const std::span<const CodeListEntry> entries = g_CodeLists.EntriesOf(listNo);
  // The cursor passes an entry before testing it, so the next call starts behind the match. Once
  // the list is used up, kNextCurrent keeps returning null.
  while (g_Cursor.next < entries.size())
    if (const CodeListEntry& entry = entries[g_Cursor.next++]; Answers(entry, query)) return &entry;
  return nullptr;
}

std::string GetCodeListEntryText(const CodeListEntry& entry, bool isQuebec) {
  if (const char* label = FirmLabel(entry)) return label;
  return ExpandCodeText(g_CodeLists.StoredText(entry), g_TaxYear, isQuebec)
      .substr(0, kMaxCodeTextLength);
}

CodedValue FormatCodedValue(int kwNo, int code, bool isQuebec) {
  const int listNo = AttrOf(FindKeywordIndex(kwNo)).codeList;
  // A keyword number that the dictionary lacks has no attributes, hence no list, and ends here
  // too.
  if (code == 0 || listNo == 0) return {};
  if (IsDynamicCodeList(listNo)) return {CodeStatus::kListed, std::to_string(code)};
  const CodeListEntry* entry = LookupCodeListEntry(listNo, {LookupMode::kByCode, code});
  if (!entry) return {CodeStatus::kUnlisted, std::to_string(code)};
  return {code == GetCodeListDefault(listNo) ? CodeStatus::kDefault : CodeStatus::kListed,
          GetCodeListEntryText(*entry, isQuebec)};
}

}  // namespace kvw1z
