/*
 * Makes a client of the database a member of a family. The client's record is read, its role is
 * adjusted to the family, and an earlier year's member is carried forward; if there is none, a new
 * record is created with links to its relatives.
 */
#include "keywords/import/joining_member.h"

#include "keywords/records/member_creation.h"
#include "keywords/records/roll_forward.h"
#include "platform/kvwflat/kv_db.h"

namespace kvw1z {
namespace {

// The family file bears the number of the client who began it.
MemberLinks LinksOf(const KvDbRec_t& client, const CFamFile& family) {
  const int founder = family.GetFileId();
  const int spouse = family.GetFamilySpouseId();
  if (client.clientNum == founder) return {};
  switch (client.role) {
    case ROLE_SPS: return {.spouseOf = founder};
    case ROLE_DEP_HH: return {.parentId = founder};
    // The spouse's dependant hangs on the spouse, or on the founder while the family has no
    // spouse.
    case ROLE_DEP_SPS: return {.parentId = spouse != 0 ? spouse : founder};
    default: return {};
  }
}

bool IsSecondHead(const KvDbRec_t& client, const CFamFile& family) {
  return client.role == ROLE_HH && client.clientNum != family.GetFileId() &&
         family.GetFamilyHeadId() != 0;
}

}  // namespace

FlatError JoinFamily(CFamFile& family, int clientId) {
  if (!g_pCKvDb) return FlatError::kNotFound;
  FlatResult<KvDbRec_t> client = g_pCKvDb->GetKvDbRec(clientId);
  if (!client) return client.Error();
  if (static_cast<size_t>(family.GetMemberCount()) >= kMaxFamilyMembers) return FlatError::kFull;
  // Must precede both ways of joining, which read the role. With a head in family 17, client 18
  // sent as ROLE_HH becomes ROLE_SPS, and LinksOf then gives spouseOf 17.
  if (IsSecondHead(*client, family)) client->role = ROLE_SPS;
  // Only kNotFound leads on to a new record; success and other errors are both returned here.
  if (const FlatError error = CarryMemberForward(family, *client); error != FlatError::kNotFound)
    return error;
  return CreateMemberRecord(family, *client, LinksOf(*client, family));
}

}  // namespace kvw1z
