// The values of the session. KVW1Z_init sets them, and they outlast KVW1Z_Close: the calls that
// need no tables go on using them.
#pragma once

#include <string>

#include "platform/os/product.h"

namespace kvw1z {

enum class LanguageCode : char { kEnglish = 'E', kFrench = 'F' };

struct SessionSettings {
  LanguageCode language = LanguageCode::kEnglish;
  unsigned rights = 0xFF7F;
  char decimalChar = '.';
  char thousandsSep = ',';
};

inline std::string g_DataFolder;
inline ReturnType g_ReturnType{};
inline int g_TaxYear = 0;
inline int g_ProgramVersion = 0;  // the data version that this session stamps on records
inline std::string g_UserCode;    // of new client records and of the event log; no call sets it
inline LanguageCode g_Language = LanguageCode::kEnglish;
inline SessionSettings g_Settings;

// T5013 returns use the keyword numbers, and much of the handling, of T2 returns.
inline bool IsT2OrT5013() { return g_ReturnType == RT_T2 || g_ReturnType == RT_T5013; }

inline const char* InLanguage(const char* english, const char* french) {
  return g_Language == LanguageCode::kEnglish ? english : french;
}

}  // namespace kvw1z
