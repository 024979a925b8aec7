// A family year file: the members of one family in one tax year, held in memory as a whole.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/kvwflat/fam_mem.h"
#include "platform/kvwflat/family_image.h"
#include "platform/kvwflat/flat_error.h"
#include "platform/kvwflat/kv_db_rec.h"
#include "platform/os/file_lock.h"

namespace kvw1z {

// More members than this, and no other office can take the family in.
inline constexpr size_t kMaxFamilyMembers = 29;

// In the lock file each family has the slot of its number.
inline constexpr int kImportsLockSlot = 0;

class CFamFile {
 public:
  // These read the last committed state, and wait for nobody. A path without a folder is looked for
  // in the session's folder of that year. A missing file is kNotFound.
  static FlatResult<CFamFile> InitializeFromFile(std::string_view path, int year);
  static FlatResult<CFamFile> Load(int fileId, int year);

  // Waits for a family's lock, which covers all of its years. Needs a session's folder.
  static std::optional<FileLock> Lock(int fileId);
  // Imports take turns, lest two both find a family missing. To be taken before a family's lock.
  static std::optional<FileLock> LockImports() { return Lock(kImportsLockSlot); }

  // Holds the family's lock until the object goes: do not open one family for change twice. A
  // missing file gives a family without members; a damaged one is an error. Database rows that
  // disagree with the file are put right.
  static FlatResult<CFamFile> OpenForChange(int fileId, int year);

  // Becomes the family of that id and year, open for change; nothing happens when it is already.
  // After a failure the family has no members.
  [[nodiscard]] FlatError SwitchTo(int fileId, int year);

  int GetFileId() const { return image_.fileId; }
  int GetYear() const { return year_; }
  ReturnType GetReturnType() const { return image_.type; }

  // The head, the spouse, then the dependants in the order in which they were added. Pointers to
  // members are valid until the next AddMember or SwitchTo.
  std::vector<CFamMemAllData*> Members();
  std::vector<const CFamMemAllData*> Members() const;
  int GetMemberCount() const { return static_cast<int>(image_.members.size()); }

  // Null, or 0, when there is no such member.
  CFamMemAllData* GetMemberById(int clientNum);
  const CFamMemAllData* GetMemberById(int clientNum) const;
  int GetFamilyHeadId() const;
  int GetFamilySpouseId() const;

  // Adds a client beside the members that are there, in the role of its row unless that is
  // taken. Nothing happens when the client is a member already.
  void AddMember(const KvDbRec_t& client, std::string permRec);

  // A dependant stays with `parent`, who may have changed places with the partner since the year
  // that the dependant comes from: the role follows the parent's place here, when the parent is in
  // this family.
  void KeepWithParent(int clientNum, int parent);

  // Head and spouse change places, and their dependants stay with them. The relation and the links
  // in the members' stored headers follow. Nothing happens unless the family has both.
  void SwapHeadAndSpouse();

  // For a family that was read from another data folder. All numbers change at once, so one member
  // may take another's, and the links to partners and parents follow.
  void Renumber(int fileId, const ClientNumbers& numbers);

  // What the client database says of the members, in the order of Members.
  std::vector<KvDbRec_t> DatabaseRows() const;
  // The content of its year file.
  std::string Bytes() const { return EncodeFamily(image_); }

  // Stores the family durably and brings its members' database rows up to date. After a failure
  // the stored family is what it was. Only for a family that is open for change. A T1 member other
  // than the head takes the role that its header gives, as far as the family has room for it.
  [[nodiscard]] FlatError Commit();

 private:
  CFamFile(FamilyImage image, int year);

  int MemberInRole(MemberRole role) const;
  MemberRole FreeRole(MemberRole wanted) const;
  void ChangeMemberType(CFamMemAllData& member, MemberRole role, int partnerId = 0) const;
  void MarryHeadAndSpouse();
  void TakeRolesFromHeaders();
  bool WriteYearFile() const;

  FamilyImage image_;
  int year_;

  // While the family is open for change:
  std::optional<FileLock> lock_;
  std::vector<KvDbRec_t> committedRows_;
};

}  // namespace kvw1z
