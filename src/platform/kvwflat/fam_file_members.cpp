// The members of a family, and their roles in it.
#include <algorithm>
#include <utility>

#include "platform/kvwflat/fam_file.h"
#include "platform/kvwflat/header_keywords.h"

namespace kvw1z {
namespace {

constexpr int kCommonLawStatus = 7;
constexpr int kHeadRelation = 1;
constexpr int kSpouseRelation = 2;
constexpr int kCommonLawRelation = 15;

bool IsDependant(MemberRole role) { return role == ROLE_DEP_HH || role == ROLE_DEP_SPS; }

// Dependants of either parent share rank 2, so the stable sort leaves them in the order in which
// they were added.
int ListRank(const CFamMemAllData* member) {
  const MemberRole role = member->GetClientType();
  return role == ROLE_HH ? 0 : role == ROLE_SPS ? 1 : 2;
}

template <class Vector>
auto InListOrder(Vector& members) {
  // Only pointers are sorted. The members stay where they are in the vector, and so does the order
  // in which the file stores them.
  std::vector<decltype(members.data())> ordered;
  for (auto& member : members) ordered.push_back(&member);
  std::ranges::stable_sort(ordered, {}, ListRank);
  return ordered;
}

template <class Vector>
auto* FindMember(Vector& members, int clientNum) {
  const auto found = std::ranges::find(members, clientNum, &CFamMemAllData::GetClientNum);
  return found == members.end() ? nullptr : &*found;
}

int StoredPartner(const CFamMemAllData& member) {
  return PermRecHeader::Read(member.GetPermRec()).partnerId;
}

// The head gets 1 whatever the marital status. A spouse gets 15 when the status is 7, and 2
// otherwise.
int RelationOfPartner(const PermRecHeader& header, MemberRole role) {
  if (role == ROLE_HH) return kHeadRelation;
  const bool commonLaw = header.Number(field::MaritalStatus) == kCommonLawStatus;
  return commonLaw ? kCommonLawRelation : kSpouseRelation;
}

}  // namespace

std::vector<CFamMemAllData*> CFamFile::Members() { return InListOrder(image_.members); }
std::vector<const CFamMemAllData*> CFamFile::Members() const { return InListOrder(image_.members); }

CFamMemAllData* CFamFile::GetMemberById(int clientNum) {
  return FindMember(image_.members, clientNum);
}

const CFamMemAllData* CFamFile::GetMemberById(int clientNum) const {
  return FindMember(image_.members, clientNum);
}

int CFamFile::MemberInRole(MemberRole role) const {
  const auto found = std::ranges::find(image_.members, role, &CFamMemAllData::GetClientType);
  // 0 can stand for nobody because decoding a family rejects client numbers of 0 or less.
  return found == image_.members.end() ? 0 : found->GetClientNum();
}

int CFamFile::GetFamilyHeadId() const { return MemberInRole(ROLE_HH); }
int CFamFile::GetFamilySpouseId() const { return MemberInRole(ROLE_SPS); }

// A row gives the role of the client's latest year, which another may hold in this one.
MemberRole CFamFile::FreeRole(MemberRole wanted) const {
  // Any number of dependants fit, but head and spouse are single places. A second head becomes the
  // spouse if that place is free; with both taken, a newcomer who wants either becomes a dependant
  // of the head.
  if (IsDependant(wanted) || MemberInRole(wanted) == 0) return wanted;
  for (const MemberRole role : {ROLE_HH, ROLE_SPS})
    if (MemberInRole(role) == 0) return role;
  return ROLE_DEP_HH;
}

void CFamFile::AddMember(const KvDbRec_t& client, std::string permRec) {
  if (GetMemberById(client.clientNum) != nullptr) return;
  // Worked out before the member is added, or the newcomer could count as the holder of the place
  // it asks for.
  const MemberRole role = FreeRole(client.role);
  image_.members.emplace_back(client.clientNum, role, client.timeValue)
      .WriteRec(kRecPermanent, 0, std::move(permRec));
  // Needs the permanent record in place, since the partner is read from its header and written
  // back there.
  if (!IsDependant(role)) MarryHeadAndSpouse();
}

void CFamFile::KeepWithParent(int clientNum, int parent) {
  CFamMemAllData* member = GetMemberById(clientNum);
  // A parent of 0 has to stop here: a missing head or spouse also reads as 0 and would match it.
  if (member == nullptr || !IsDependant(member->role_) || parent == 0) return;
  if (parent == GetFamilyHeadId())
    ChangeMemberType(*member, ROLE_DEP_HH);
  else if (parent == GetFamilySpouseId())
    ChangeMemberType(*member, ROLE_DEP_SPS);
}

// A spouse who came first was stored without a partner, and might displace the head when saved.
void CFamFile::MarryHeadAndSpouse() {
  // Without a spouse the number is 0, which finds no member, so the pointer is null.
  CFamMemAllData* spouse = GetMemberById(GetFamilySpouseId());
  const int head = GetFamilyHeadId();
  if (spouse != nullptr && head != 0 && StoredPartner(*spouse) != head)
    ChangeMemberType(*spouse, ROLE_SPS, head);
}

void CFamFile::SwapHeadAndSpouse() {
  // Read before the loop, which changes the roles that this lookup goes by.
  const int newHead = GetFamilySpouseId();
  if (newHead == 0 || GetFamilyHeadId() == 0) return;
  for (CFamMemAllData& member : image_.members) {
    // Each member is visited once and judged by its own role, so nobody is swapped back. With head
    // 101 and spouse 102, 101 becomes the spouse with partner 102, and 102 becomes the head with
    // partner 0.
    switch (member.role_) {
      case ROLE_HH: ChangeMemberType(member, ROLE_SPS, newHead); break;
      case ROLE_SPS: ChangeMemberType(member, ROLE_HH); break;
      case ROLE_DEP_HH: ChangeMemberType(member, ROLE_DEP_SPS); break;
      case ROLE_DEP_SPS: ChangeMemberType(member, ROLE_DEP_HH); break;
      default: break;
    }
  }
}

void CFamFile::ChangeMemberType(CFamMemAllData& member, MemberRole role, int partnerId) const {
  member.role_ = role;
  // The role in memory changes for every return type, but only T1 headers carry a copy of it to
  // keep in step.
  if (image_.type != RT_T1) return;
  PermRecHeader header = PermRecHeader::Read(member.GetPermRec());
  header.roleCode = static_cast<uint8_t>(role);
  // A dependant keeps the relationship and partner that its header holds. Head and spouse get both
  // anew, and the partner is cleared when the caller names none.
  if (!IsDependant(role)) {
    header.SetText(field::Relationship, std::to_string(RelationOfPartner(header, role)));
    header.partnerId = partnerId;
  }
  member.WritePermHeader(header);
}

void CFamFile::Renumber(int fileId, const ClientNumbers& numbers) {
  image_.fileId = fileId;
  for (CFamMemAllData& member : image_.members) member.Renumber(numbers, image_.type);
}

void CFamFile::TakeRolesFromHeaders() {
  if (image_.type != RT_T1) return;
  for (CFamMemAllData& member : image_.members) {
    const auto stated = static_cast<MemberRole>(PermRecHeader::Read(member.GetPermRec()).roleCode);
    // Asked anew for each member: when two headers claim a vacant spouse's place, the first in
    // stored order gets it and the second keeps its role. A header that claims the head's place,
    // or gives an unknown code, changes nothing.
    const bool hasRoom = IsDependant(stated) || (stated == ROLE_SPS && GetFamilySpouseId() == 0);
    if (member.role_ != ROLE_HH && hasRoom) member.role_ = stated;
  }
}

}  // namespace kvw1z
