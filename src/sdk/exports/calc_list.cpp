// The list of a family's active members that a calculation run starts from.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "kvw1z/kvw1z.h"
#include "platform/kvwflat/fam_file.h"
#include "platform/kvwflat/file_dir.h"
#include "platform/kvwflat/sum_rec.h"
#include "platform/os/ascii.h"
#include "platform/os/bytes.h"
#include "platform/os/numbers.h"
#include "platform/os/paths.h"
#include "sdk/exports/frame.h"
#include "sdk/session/session.h"

namespace kvw1z {
namespace {

// The 32nd member, index 31, ends the list as kUnreadable.
constexpr int kMaxMembers = 31;

enum CalcStatus : int { kListed = 0, kNotReady = 1, kUnreadable = 2, kIncomplete = 3 };

// Letters match in either case; one that belongs to none of the three types means RT_T1.
ReturnType ReturnTypeOfLetter(char letter) {
  for (const ReturnType type : {RT_T2, RT_T3, RT_T5013})
    if (ToUpper(letter) == ToUpper(FamilyFileLetter(type))) return type;
  return RT_T1;
}

char RoleLetter(MemberRole role) {
  switch (role) {
    case ROLE_HH: return 'A';
    case ROLE_SPS: return 'S';
    case ROLE_DEP_HH:
    case ROLE_DEP_SPS: return 'D';
    default: return ' ';
  }
}

// The file name gives the family, its return type and its year; the folder is the session's.
FlatResult<CFamFile> ReadFamily(std::string_view path) {
  const std::string_view extension = SplitPath(path).extension;
  const int fileId = FamilyFileId(path);
  // The extension is a point, a letter and the year's digits: 23 becomes 2023. No digits, or 00,
  // read as 0 and are refused below.
  const int shortYear = ToInt(LeadingDigits(Slice(extension, 2, 8)));
  if (fileId == 0 || shortYear == 0) return FlatError::kNotFound;
  const CKVFileDir dir(g_DataFolder, ReturnTypeOfLetter(CharAt(extension, 1)), g_TaxYear);
  return CFamFile::InitializeFromFile(dir.FamilyPath(fileId, 2000 + shortYear), 2000 + shortYear);
}

// Goes field by field, and never uses the last byte of the room.
class CalcList {
 public:
  explicit CalcList(size_t room) : room_(room) {}

  // Writes a header of five bytes (a 16-bit count, 'E' and two spaces) and then an entry per
  // listed member. False when the list ends early or the family has no members; what was written
  // until then stays.
  bool Fill(const CFamFile& family) {
    status_ = kIncomplete;
    const auto members = static_cast<uint16_t>(family.GetMemberCount());
    if (!Append(members) || !Append('E') || !Append(' ') || !Append(' ')) return false;
    // From here the count is that of the entries. A list cut off within its header still shows the
    // member count there.
    WriteInt(bytes_, 0, entries_);
    int index = 0;
    for (const CFamMemAllData* member : family.Members())
      if (!Visit(family, *member, index++)) return false;
    return index > 0;
  }

  const std::string& Bytes() const { return bytes_; }
  CalcStatus Status() const { return status_; }
  int StoppedAt() const { return stoppedAt_; }

 private:
  // False ends the list.
  bool Visit(const CFamFile& family, const CFamMemAllData& member, int index) {
    status_ = kUnreadable;
    const std::optional<SumRec> summary = GetSumRec(member);
    if (!summary || index >= kMaxMembers) return false;
    // An inactive member is passed over, but an inactive head stops the list.
    if (IsInactive(*summary, family.GetReturnType(), family.GetYear()))
      return member.GetClientType() != ROLE_HH || StopAt(member);
    return statbitsIsOkForProcess(*summary) ? AddEntry(family, member) : StopAt(member);
  }

  bool StopAt(const CFamMemAllData& member) {
    stoppedAt_ = member.GetClientNum();
    status_ = kNotReady;
    return false;
  }

  // An entry takes 9 bytes: the role's letter, the file id and the member's number. With the
  // header and the byte kept free, one entry needs room for 15.
  bool AddEntry(const CFamFile& family, const CFamMemAllData& member) {
    status_ = kIncomplete;
    if (!Append(RoleLetter(member.GetClientType())) || !Append<int32_t>(family.GetFileId()) ||
        !Append<int32_t>(member.GetClientNum()))
      return false;
    // Counted only when complete, so a reader that goes by the count does not meet a cut entry.
    WriteInt(bytes_, 0, ++entries_);
    status_ = kListed;
    return true;
  }

  template <class T>
  bool Append(T field) {
    if (bytes_.size() + sizeof(T) >= room_) return false;
    AppendInt(bytes_, field);
    return true;
  }

  size_t room_;
  std::string bytes_;
  uint16_t entries_ = 0;
  // Stays when the family cannot be read, as Fill never runs; stoppedAt_ is then 0.
  CalcStatus status_ = kNotReady;
  int stoppedAt_ = 0;
};

}  // namespace
}  // namespace kvw1z

using namespace kvw1z;

bool GenCalcList(const char* familyPath, char* buffer, unsigned size, unsigned* length,
                 int32_t* stoppedAt, int* status) {
  if (length == nullptr || stoppedAt == nullptr || status == nullptr) return false;
  // A null buffer gets no room, so nothing is stored or copied.
  CalcList list(buffer != nullptr ? size : 0);
  // `list` lives outside the call, so the caller gets the partial bytes and the status after a
  // failure too.
  const bool complete = RunOr(false, [&] {
    const auto family = ReadFamily(TextOrEmpty(familyPath));
    return family && list.Fill(*family);
  });
  *length = static_cast<unsigned>(list.Bytes().copy(buffer, size));
  *stoppedAt = list.StoppedAt();
  *status = list.Status();
  return complete;
}
