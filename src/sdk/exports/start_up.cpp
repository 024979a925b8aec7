#include "sdk/exports/start_up.h"

#include <climits>
#include <string>

#include "keywords/dictionary/code_lists.h"
#include "keywords/dictionary/dictionary.h"
#include "keywords/store/client_ctx.h"
#include "keywords/store/notes.h"
#include "keywords/store/value_table.h"
#include "platform/kvwkw/sys_file.h"
#include "platform/os/files.h"
#include "platform/os/numbers.h"
#include "sdk/session/event_log.h"
#include "sdk/session/messages.h"
#include "sdk/session/session.h"

namespace kvw1z {
namespace {

char LanguageLetter() { return static_cast<char>(g_Language); }

std::string ChooseKeywordFile() {
  const int programYear = FindProgramYear(g_TaxYear, g_ReturnType);
  std::string name = KeywordFileName(g_ReturnType, programYear, LanguageLetter());
  if (FileExists(name)) return name;
  name = KeywordFileName(g_ReturnType, 0, LanguageLetter());
  if (FileExists(name) || !IsT2OrT5013()) return name;
  return Format("KV%dW1.KV%c", g_ReturnType, LanguageLetter());
}

bool Fail(int error, const char* step, const std::string& file) {
  WriteEventLog(Format("Start-up error %d: cannot %s %s", error, step, file.c_str()));
  CloseSession();
  return false;
}

bool LoadSystemFiles(const std::string& keywordPath, const std::string& messagePath) {
  SysFileIn keywords;
  SysFileIn messages;
  if (!keywords.Init(keywordPath)) return Fail(41, "open the keyword file", keywordPath);
  if (!messages.Init(messagePath)) return Fail(43, "open the message file", messagePath);
  if (!LoadMessageTable(messages)) return Fail(47, "read the message texts of", messagePath);
  if (!LoadKeywordDictionary(keywords)) return Fail(42, "load the dictionary of", keywordPath);
  if (!LoadCodeLists(keywords)) return Fail(44, "load the code lists of", keywordPath);
  return true;
}

}  // namespace

bool InitSession() {
  CloseSession();
  g_Settings = {};
  g_Language = g_Settings.language;
  if (!LoadSystemFiles(ChooseKeywordFile(), MessageFileName(LanguageLetter()))) return false;
  KwTableInit();
  return true;
}

void CloseSession() {
  KwTableFree();
  FreeKeywordDictionary();
  FreeCodeLists();
  FreeMessageTable();
  ClientCtxReset();
  g_NoteCtx = {};
}

int FindProgramYear(int taxYear, int returnType) {
  for (const int step : {0, 1, 2, 3, 4, 5, -1, -2, -3, -4}) {
    if (step < 0 ? taxYear < 5 : taxYear > INT_MAX - step) continue;
    if (FileExists(KeywordFileName(returnType, taxYear + step, 'E'))) return taxYear + step;
  }
  return 0;
}

}  // namespace kvw1z
