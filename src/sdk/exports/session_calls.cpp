// The exported calls that open and close a session.
#include "kvw1z/kvw1z.h"
#include "platform/kvwflat/kv_db.h"
#include "platform/kvwutil/kvwutil.h"
#include "sdk/exports/frame.h"
#include "sdk/exports/start_up.h"
#include "sdk/session/config_file.h"

namespace kvw1z {
namespace {

constexpr size_t kMaxDataFolderLength = 255;

int ProgramVersionOf(int taxYear) {
  switch (taxYear) {
    case 2008: return 2230;
    case 2009: return 2330;
    case 2010: return 2430;
    default: return GetKVVersion(taxYear);
  }
}

bool TakeSessionValues(const KVW1Z_Init_t* init) {
  if (init == nullptr || init->dataFolder == nullptr) return false;
  std::string_view folder = init->dataFolder;
  if (folder.size() > kMaxDataFolderLength) return false;
  if (folder.size() > 1 && folder.ends_with('\\')) folder.remove_suffix(1);

  CloseClientDatabase();  // it belongs to the values that go
  g_DataFolder = folder;
  g_ReturnType = init->returnType == 0 ? RT_T1 : static_cast<ReturnType>(init->returnType);
  g_TaxYear = init->taxYear;
  return g_TaxYear != 0;
}

// A failed start-up is no failure here: the calls that need no tables work all the same.
int Initialise(const KVW1Z_Init_t* init) {
  g_SessionOpen = false;
  if (!TakeSessionValues(init)) return 0;
  g_FirmBlock = {};
  g_ProgramVersion = ProgramVersionOf(g_TaxYear);
  SetUtilDataFolder(g_DataFolder);
  if (g_ReturnType >= RT_T1 && g_ReturnType <= RT_T5013)
    OpenClientDatabase(g_DataFolder, g_ReturnType, g_TaxYear);
  g_SessionOpen = InitSession();
  return 1;
}

}  // namespace
}  // namespace kvw1z

using namespace kvw1z;

int KVW1Z_init(const KVW1Z_Init_t* init) {
  return RunExclusive([&] { return Initialise(init); }, 0);
}

int KVW1Z_Close() {
  g_SessionOpen = false;
  return RunOr(0, [] {
    CloseSession();
    return 0;
  });
}

int GetProgramYear(int year, int returnType) {
  return RunOr(0, [&] { return FindProgramYear(year, returnType); });
}
