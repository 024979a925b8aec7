/*
 * Runs the library in a session for one test, with its system files in the current folder and its
 * data in another. The constructor copies the message file, and Reopen then places the keyword
 * file and calls the public init. Changes of year or settings go through Reopen again.
 */
#include "support/test_session.h"

#include <algorithm>
#include <filesystem>

#include "platform/os/paths.h"
#include "sdk/exports/frame.h"
#include "sdk/session/config_file.h"
#include "sysfiles/compiler.h"

namespace kvw1z {
namespace {

void CopyShippedFile(const std::string& name) {
  // The bare name as target means the current folder. Overwriting is needed because a reopened
  // session copies its keyword file again.
  std::filesystem::copy_file(JoinPath(KVW1Z_SYSFILES_DIR, name), name,
                             std::filesystem::copy_options::overwrite_existing);
}

}  // namespace

TestSession::TestSession(ReturnType returnType, int taxYear)
    : TestSession(returnType, taxYear, {}) {}

TestSession::TestSession(ReturnType returnType, int taxYear, std::string_view dictionarySource)
    : returnType_(returnType), dictionarySource_(dictionarySource) {
  CopyShippedFile(MessageFileName('E'));
  Reopen(taxYear);
}

TestSession::~TestSession() { KVW1Z_Close(); }

void TestSession::Configure(std::string_view settings) {
  currentFolder_.Write("_kvormconfig_.txt", settings);
  // Must come between writing the file and reopening, so that an earlier finding that there was no
  // file does not hide the new settings.
  ForgetMissingConfigFile();
  Reopen(g_TaxYear);
}

void TestSession::Reopen(int taxYear) {
  PlaceKeywordFile(taxYear);
  const KVW1Z_Init_t init{dataFolder_.Path().c_str(), returnType_, taxYear};
  // The text of the library's event log goes into the exception, since the data folder may be gone
  // once the test has failed.
  if (KVW1Z_init(&init) != 1 || !IsSessionOpen())
    throw std::runtime_error("no session: " + dataFolder_.Read("Log/KV#EVENT.TXT"));
}

void TestSession::PlaceKeywordFile(int taxYear) const {
  using namespace sysfiles;
  if (dictionarySource_.empty()) {
    // A year outside the program's range takes the file of the nearest one: any year after
    // kLastProgramYear uses that of kLastProgramYear. A dictionary given as source is compiled for
    // the exact year instead.
    const int programYear = std::clamp(taxYear, kFirstProgramYear, kLastProgramYear);
    CopyShippedFile(KeywordFileName(returnType_, programYear, 'E'));
    return;
  }
  const CompiledDictionary dictionary(returnType_, {{"fixture", dictionarySource_}});
  currentFolder_.Write(KeywordFileName(returnType_, taxYear, 'E'),
                       PackSysFile(dictionary.SectionsFor(taxYear)));
}

}  // namespace kvw1z
