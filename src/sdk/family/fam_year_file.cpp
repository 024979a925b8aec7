/*
 * Opens a year file and turns away one that the import could not carry through, then keeps its
 * rows and bytes, so that later steps need not read the file again.
 */
#include "sdk/family/fam_year_file.h"

#include <algorithm>
#include <set>

#include "platform/os/paths.h"
#include "sdk/session/session.h"

namespace kvw1z {
namespace {

// SyncWithBase finds members by number, so a number must lead to one member only.
bool HasDistinctMembers(const CFamFile& family) {
  std::set<int> numbers;
  return std::ranges::all_of(family.Members(), [&](const CFamMemAllData* member) {
    return numbers.insert(member->GetClientNum()).second;
  });
}

}  // namespace

FlatResult<CFamFile> ReadExchangeFile(const std::string& path, int taxYear) {
  auto family = CFamFile::InitializeFromFile(HasFolder(path) ? path : JoinPath(".", path), taxYear);
  // An error in opening passes through unchanged, which lets OpenMessage tell a wrong password
  // from damage.
  if (family && (family->GetReturnType() != g_ReturnType ||
                 family->Members().size() > kMaxFamilyMembers || !HasDistinctMembers(*family)))
    return FlatError::kDamaged;
  return family;
}

FlatResult<FamYearFile> FamYearFile::Load(const std::string& path, int taxYear) {
  const FlatResult<CFamFile> family = ReadExchangeFile(path, taxYear);
  if (!family) return family.Error();
  return FamYearFile{path, taxYear, family->DatabaseRows(), family->Bytes()};
}

}  // namespace kvw1z
