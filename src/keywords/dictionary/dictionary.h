// The keyword dictionary of the session. A keyword is named by its number and addressed by its
// index. Any index may be asked about: one that is no keyword's has no attributes and no name.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/kvwkw/kw_list.h"

namespace kvw1z {

// For the session's return type and tax year. False when the file holds no sound dictionary.
bool LoadKeywordDictionary(const SysFileIn& file);
void FreeKeywordDictionary();

inline int KwCount() { return g_KwList.Count(); }
// The first keyword that has a storage class.
inline int FirstDataKwIndex() { return g_KwList.FirstDataIndex(); }
// -1 for a number that the dictionary lacks.
inline int FindKeywordIndex(int kwNo) { return g_KwList.IsForId(kwNo); }

inline const KwAttr& AttrOf(int kwIndex) { return g_KwList.Attr(kwIndex); }
inline const KwForm& FormOf(int kwIndex) { return g_KwList.Form(kwIndex); }
inline const std::string& KeywordName(int kwIndex) { return g_KwList.KeyWord(kwIndex); }
// The keyword exists in the session's tax year.
inline bool IsCurrentKw(int kwIndex) { return g_KwList.IsCurrent(kwIndex); }

// What the value text holds, and what the companion text holds.
inline ValueType GetKeywordDisplayType(int kwIndex) { return g_KwList.DisplayType(kwIndex); }
inline ValueType GetKeywordDataType(int kwIndex) { return g_KwList.DataType(kwIndex); }
// The code of a specifier goes into the companion, and the text into the value.
inline bool KwUsesCodedCompanion(int kwIndex) { return g_KwList.UsesCodedCompanion(kwIndex); }

// A keyword in no table group is a range of its own.
inline KwRange GetGroupRange(int kwIndex) { return g_KwList.GroupRange(kwIndex); }
inline int GetGroupFirstIndex(int kwIndex) { return GetGroupRange(kwIndex).first; }
// The first keyword of a table group that has a storage class.
inline bool IsGroupHeadKw(int kwIndex) { return g_KwList.IsGroupHead(kwIndex); }
// Above 1 when the keyword's table group repeats.
inline int GroupFormSwitch(int kwIndex) { return g_KwList.GroupFormSwitch(kwIndex); }
// The table groups from the first data keyword on, in order.
inline std::span<const KwRange> KeywordGroups() { return g_KwList.Groups(); }

// Null for a keyword that links to no group.
inline const KwLink* LinkOf(int kwIndex) { return g_KwList.Link(kwIndex); }
// Bit 0 stands for every jurisdiction.
inline uint32_t JurisdictionMaskOf(int kwIndex) { return g_KwList.JurisdictionMask(kwIndex); }

// Whether the keyword's option bytes allow it under a selector code, or call for it, and whether
// its linked-option bytes allow a link's selector. A code outside the bytes does not restrict a
// keyword and does not call for it; a keyword without bytes goes with every code.
inline bool OptionAllowsCode(int kwIndex, int code) { return g_KwList.AllowsCode(kwIndex, code); }
inline bool OptionRequiresCode(int kwIndex, int code) {
  return g_KwList.IsCalledForByCode(kwIndex, code);
}
inline bool OptionAllowsLinkSelector(int kwIndex, int selector) {
  return g_KwList.AllowsLinkSelector(kwIndex, selector);
}

}  // namespace kvw1z
