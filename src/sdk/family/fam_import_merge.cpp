// Reading the year files, and finding the same people in them.
#include <utility>

#include "sdk/family/fam_import.h"

namespace kvw1z {
namespace {

// Only a wrong password is told apart; any other error counts as a corrupted file.
const char* OpenMessage(FlatError error) {
  return error == FlatError::kPassword
             ? "Could not open import file (different DB password for import?)"
             : "Could not open import file (corrupted)";
}

// A dependant stays a dependant; head and spouse may change places.
ImportFault CheckSamePlace(const KvDbRec_t& item, const KvDbRec_t& member) {
  if (IsHeadOrSpouse(item) == IsHeadOrSpouse(member)) return std::nullopt;
  switch (item.role) {
    case ROLE_HH:
      return "Inconsistant family - the HH in the current year is a dependant in another year";
    case ROLE_SPS:
      return "Inconsistant family - the spouse in the current year is a dependant in another year";
    default: return "Inconsistant family - a dependant in one year is a HH or SPS in another year";
  }
}

}  // namespace

// The records are matched with the members gathered from the files before, so for the first file
// nothing matches and everyone is new. The file joins `yearFiles_` only after the checks and the
// merge, so a refused one is never among those to be stored.
ImportFault FamImport::AddYearFile(const std::string& path, int taxYear) {
  FlatResult<FamYearFile> yearFile = FamYearFile::Load(path, taxYear);
  if (!yearFile) return OpenMessage(yearFile.Error());
  const std::vector<FamMatch> matches = FamBestMatches(yearFile->items, members_);
  if (ImportFault fault = CheckStructure(*yearFile, matches)) return fault;
  if (ImportFault fault = MergeMembers(*yearFile, matches)) return fault;
  yearFiles_.push_back(std::move(*yearFile));
  return std::nullopt;
}

ImportFault FamImport::CheckStructure(const FamYearFile& yearFile,
                                      std::span<const FamMatch> matches) const {
  // Heads and spouses are counted within this one file; the same head in another year is no
  // duplicate.
  int heads = 0;
  int spouses = 0;
  for (size_t i = 0; i < matches.size(); ++i) {
    const KvDbRec_t& item = yearFile.items[i];
    if (item.role == ROLE_HH && ++heads > 1) return "Bad family structure (duplicate family heads)";
    if (item.role == ROLE_SPS && ++spouses > 1) return "Bad family structure (duplicate spouses)";
    if (matches[i]) {
      if (ImportFault fault = CheckSamePlace(item, members_[*matches[i]])) return fault;
    } else if (item.role == ROLE_HH && !yearFiles_.empty()) {
      return "Inconsistant family heads in different import years";
    }
  }
  return std::nullopt;
}

ImportFault FamImport::MergeMembers(const FamYearFile& yearFile,
                                    std::span<const FamMatch> matches) {
  // Matched members keep the facts of the file that brought them in, and new ones go to the end,
  // so indexes already in use stay valid.
  for (size_t i = 0; i < matches.size(); ++i)
    if (!matches[i]) members_.push_back(yearFile.items[i]);
  // Each file is within the limit by itself, but the members of several years together may exceed
  // it.
  if (members_.size() > kMaxFamilyMembers) return "too many family members ";
  return std::nullopt;
}

}  // namespace kvw1z
