// Reading, locking and committing a family.
#include "platform/kvwflat/fam_file.h"

#include <tuple>
#include <utility>

#include "platform/kvwflat/file_dir.h"
#include "platform/kvwflat/kv_db.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"

namespace kvw1z {
namespace {

FlatResult<FamilyImage> ReadImage(std::string_view path) {
  const FileContent file = ReadFile(path);
  // A missing file is told apart from other read errors because OpenForChange starts a new family
  // for the former only.
  if (!file) return file.status == FileStatus::kNotFound ? FlatError::kNotFound : FlatError::kIo;
  return DecodeFamily(file.bytes);
}

// A file that was put under another family's name would take over that family's rows.
FlatResult<FamilyImage> ReadOwnImage(const CKVFileDir& dir, int fileId, int year) {
  auto image = ReadImage(dir.FamilyPath(fileId, year));
  if (image && (image->fileId != fileId || image->type != dir.GetReturnType()))
    return FlatError::kDamaged;
  return image;
}

}  // namespace

CFamFile::CFamFile(FamilyImage image, int year)
    : image_(std::move(image)), year_(g_pCKVFileDir ? g_pCKVFileDir->FolderYear(year) : year) {}

// Unlike Load, this does not compare the family number and return type in the file with those of
// the session.
FlatResult<CFamFile> CFamFile::InitializeFromFile(std::string_view path, int year) {
  const bool inSession = g_pCKVFileDir && !HasFolder(path);
  auto image = ReadImage(JoinPath(inSession ? g_pCKVFileDir->YearFolder(year) : "", path));
  if (!image) return image.Error();
  return CFamFile(std::move(*image), year);
}

FlatResult<CFamFile> CFamFile::Load(int fileId, int year) {
  if (!g_pCKVFileDir) return FlatError::kNotFound;
  auto image = ReadOwnImage(*g_pCKVFileDir, fileId, year);
  if (!image) return image.Error();
  return CFamFile(std::move(*image), year);
}

std::optional<FileLock> CFamFile::Lock(int fileId) {
  return FileLock::Acquire(g_pCKVFileDir->LockPath(), static_cast<uint32_t>(fileId));
}

FlatResult<CFamFile> CFamFile::OpenForChange(int fileId, int year) {
  if (!g_pCKvDb) return FlatError::kDatabase;
  // Slot 0 of the lock file is the one by which imports take turns, so 0 must not pass as a family
  // number.
  if (fileId <= 0) return FlatError::kNotFound;
  auto lock = Lock(fileId);
  if (!lock) return FlatError::kIo;
  g_pCKvDb->WithdrawAbandonedNewcomers();

  // Read only once the lock is held: a commit by another process in between would otherwise be
  // overwritten by ours.
  auto family = Load(fileId, year);
  if (family.Error() == FlatError::kNotFound)
    family = CFamFile({g_pCKVFileDir->GetReturnType(), fileId}, year);
  if (!family) return family;

  // Until here the lock is a local, so each earlier return releases it.
  family->lock_ = std::move(lock);
  family->committedRows_ = family->DatabaseRows();
  // Written at every opening, not just when rows differ: this repairs rows left ahead of the file
  // by a commit that stopped halfway.
  if (!g_pCKvDb->UpdateFamilyRows(family->committedRows_)) return FlatError::kDatabase;
  return family;
}

FlatError CFamFile::SwitchTo(int fileId, int year) {
  // Built so that the constructor turns the year into its folder year, the form in which year_ is
  // kept and can be compared.
  const CFamFile empty({image_.type, fileId}, year);
  if (lock_ && fileId == GetFileId() && empty.year_ == year_) return FlatError::kNone;
  // Two processes that each held one lock while they waited for another could wait for ever.
  lock_.reset();
  // The old members go before the new family is opened, so a failure leaves none. Commit then
  // refuses too, as the lock is gone.
  image_ = empty.image_;
  auto other = OpenForChange(fileId, year);
  if (other) *this = std::move(*other);
  return other.Error();
}

std::vector<KvDbRec_t> CFamFile::DatabaseRows() const {
  std::vector<KvDbRec_t> rows;
  for (const CFamMemAllData* member : Members())
    rows.push_back(member->GetKvDbRec(image_.type, image_.fileId, year_));
  return rows;
}

bool CFamFile::WriteYearFile() const {
  // Without committed rows, no stored file with members was read, so the year's folder may not
  // exist yet.
  const bool isFirstCommit = committedRows_.empty();
  if (isFirstCommit && !MakeFolders(g_pCKVFileDir->YearFolder(year_))) return false;
  return ReplaceLockedFile(g_pCKVFileDir->FamilyPath(image_.fileId, year_), Bytes());
}

// The rows go first. Replacing the file is then the one step that decides, and rows that ran ahead
// of it can always be made again from the file.
FlatError CFamFile::Commit() {
  if (!lock_ || !g_pCKvDb) return FlatError::kDatabase;
  // Comes before the rows and the file content are built, so that both show the same roles.
  TakeRolesFromHeaders();
  std::vector<KvDbRec_t> rows = DatabaseRows();
  if (rows != committedRows_ && !g_pCKvDb->UpdateFamilyRows(rows)) return FlatError::kDatabase;
  if (!WriteYearFile()) {
    // The outcome does not change the result: kIo is returned either way, and the next
    // OpenForChange makes the rows from the file again.
    std::ignore = g_pCKvDb->UpdateFamilyRows(committedRows_);
    return FlatError::kIo;
  }
  // Moves on only after both writes succeeded, since a later failed commit goes back to these
  // rows.
  committedRows_ = std::move(rows);
  return FlatError::kNone;
}

}  // namespace kvw1z
