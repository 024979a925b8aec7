/*
 * Holds one member's data as byte records keyed by type and plan, with the note records kept
 * decoded in a map of their own. Changes to a header overwrite just the front of its record and
 * leave the bytes behind it alone. Encode writes the member's number, role and time value, then
 * the records, then an end mark, and Decode has to read them in that same order.
 */
#include "platform/kvwflat/fam_mem.h"

#include <utility>

#include "platform/kvwflat/header_keywords.h"
#include "platform/os/ascii.h"

namespace kvw1z {
namespace {

// Stands where a record's type would, so no record can be stored under type 0.
constexpr uint16_t kEndOfMember = 0;

bool IsNotes(int type) { return type == kRecPlanNotes || type == kRecPermanentNotes; }

bool IsCalcResult(int type) {
  return type == kRecCalculation || type == kRecRollForward ||
         (type >= kRecFirstPrint && type <= kRecLastPrint);
}

void EncodeRec(std::string& out, RecKey key, std::string_view bytes) {
  // An empty record is not written and is absent after reading back. GetRec gives an empty view in
  // both cases.
  if (bytes.empty()) return;
  AppendInt(out, static_cast<uint16_t>(key.type));
  AppendInt(out, static_cast<uint16_t>(key.plan));
  AppendCounted(out, bytes);
}

}  // namespace

// The view points into the stored record and is good only until that record is written or deleted.
std::string_view CFamMemAllData::GetRec(int type, int plan) const {
  const auto found = records_.find({type, plan});
  return found == records_.end() ? std::string_view() : found->second;
}

std::string_view CFamMemAllData::GetRollForwardRec() const {
  const std::string_view prepared = GetRec(kRecRollForward, 0);
  return prepared.empty() ? GetRec(kRecYear, 0) : prepared;
}

void CFamMemAllData::WriteRec(int type, int plan, std::string bytes) {
  records_[{type, plan}] = std::move(bytes);
}

void CFamMemAllData::DeleteRec(int type, int plan) { records_.erase({type, plan}); }

const CMemRecParaMgr& CFamMemAllData::GetMemRecParaMgr(int type, int plan) const {
  // One shared empty object, so the reference stays valid and asking for missing notes adds no
  // entry.
  static const CMemRecParaMgr kNoNotes;
  const auto found = notes_.find({type, plan});
  return found == notes_.end() ? kNoNotes : found->second;
}

void CFamMemAllData::ClearYearStatusBits(int plan, uint32_t mask) {
  YearRecHeader header = YearRecHeader::Read(GetRec(kRecYear, plan));
  if ((header.status & mask) == 0) return;
  // A status of 0x0B with a mask of 0x03 leaves 0x08.
  header.status &= ~mask;
  records_[{kRecYear, plan}].replace(0, kYearHeaderSize, header.Bytes());
}

// The prepared roll-forward record counts as a result. Clearing plan 0 removes it, and
// GetRollForwardRec then falls back to the year record.
void CFamMemAllData::RemoveCalcResults(int plan) {
  std::erase_if(records_, [plan](const auto& record) {
    return record.first.plan == plan && IsCalcResult(record.first.type);
  });
}

void CFamMemAllData::RemoveCalcResultsAllPlans() {
  std::erase_if(records_, [](const auto& record) { return IsCalcResult(record.first.type); });
}

// A record without a whole header stays as it is.
void CFamMemAllData::WritePermHeader(const PermRecHeader& header) {
  if (GetPermRec().size() >= kPermHeaderSize)
    records_[{kRecPermanent, 0}].replace(0, kPermHeaderSize, header.Bytes());
}

void CFamMemAllData::ChangeAcct(std::string_view code) {
  PermRecHeader header = PermRecHeader::Read(GetPermRec());
  // Compared without surrounding blanks, so that padding alone does not cause a rewrite.
  if (Trim(header.Text(field::UserCode)) == code) return;
  header.SetText(field::UserCode, code);
  WritePermHeader(header);
}

void CFamMemAllData::Renumber(const ClientNumbers& numbers, ReturnType type) {
  // Each old number is looked up once and the result is not looked up again, so 5 to 7 and 7 to 5
  // can change places. A number that is not in the map stays.
  const auto renumbered = [&](int old) { return numbers.contains(old) ? numbers.at(old) : old; };
  PermRecHeader header = PermRecHeader::Read(GetPermRec());
  // The member and its header both carry the number and have to agree.
  header.clientNumber = clientNum_ = renumbered(clientNum_);
  if (type == RT_T1) {
    header.partnerId = renumbered(header.partnerId);
    header.linkedClientId = renumbered(header.linkedClientId);
  }
  WritePermHeader(header);
}

void CFamMemAllData::Encode(std::string& out) const {
  AppendInt<int32_t>(out, clientNum_);
  AppendInt(out, static_cast<uint8_t>(role_));
  AppendInt<int32_t>(out, timeValue_);
  for (const auto& [key, bytes] : records_) EncodeRec(out, key, bytes);
  for (const auto& [key, notes] : notes_) EncodeRec(out, key, notes.Encode());
  AppendInt(out, kEndOfMember);
}

bool CFamMemAllData::DecodeRec(int type, ByteReader& in) {
  const RecKey key{type, in.Read<uint16_t>()};
  const std::string_view bytes = in.ReadCounted();
  // A second record with the same type and plan makes emplace report false, and the whole member
  // is then refused.
  if (!IsNotes(type)) return records_.emplace(key, bytes).second;
  auto notes = CMemRecParaMgr::Decode(bytes);
  return notes && notes_.emplace(key, std::move(*notes)).second;
}

std::optional<CFamMemAllData> CFamMemAllData::Decode(ByteReader& in) {
  // Braces make the three reads run from left to right; as arguments in parentheses their order
  // would be open.
  CFamMemAllData member{in.Read<int32_t>(), static_cast<MemberRole>(in.Read<uint8_t>()),
                        in.Read<int32_t>()};
  // Past the end of the bytes the type reads as 0, so cut-off data also ends the loop. The check
  // behind it tells that from a real end mark.
  for (int type = 0; (type = in.Read<uint16_t>()) != kEndOfMember;)
    if (!member.DecodeRec(type, in)) return std::nullopt;
  if (!in.Ok() || member.clientNum_ <= 0) return std::nullopt;
  return member;
}

}  // namespace kvw1z
