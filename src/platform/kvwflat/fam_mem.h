// One member of a family in one tax year, with all of its records.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/kvwflat/kv_db_rec.h"
#include "platform/kvwflat/paragraphs.h"
#include "platform/kvwflat/record_headers.h"
#include "platform/os/byte_reader.h"
#include "platform/os/product.h"

namespace kvw1z {

struct RecKey {
  int type = 0;
  int plan = 0;

  auto operator<=>(const RecKey&) const = default;
};

// The new client number for each old one.
using ClientNumbers = std::map<int, int>;

// Changes stay in memory until the family is committed.
class CFamMemAllData {
 public:
  CFamMemAllData(int clientNum, MemberRole role, int timeValue)
      : clientNum_(clientNum), role_(role), timeValue_(timeValue) {}

  int GetClientNum() const { return clientNum_; }
  MemberRole GetClientType() const { return role_; }

  // What the client database says of this member, who is in that family file.
  KvDbRec_t GetKvDbRec(ReturnType type, int fileId, int year) const;

  // Header and body; empty when there is no such record. Valid until that record changes.
  std::string_view GetRec(int type, int plan) const;
  std::string_view GetPermRec() const { return GetRec(kRecPermanent, 0); }
  // What this year hands on to the next: record 23, or else the year record of plan 0.
  std::string_view GetRollForwardRec() const;

  void WriteRec(int type, int plan, std::string bytes);
  void DeleteRec(int type, int plan);

  // The notes of kRecPlanNotes or kRecPermanentNotes, which are reached only in this way.
  CMemRecParaMgr& GetMemRecParaMgr(int type, int plan) { return notes_[{type, plan}]; }
  const CMemRecParaMgr& GetMemRecParaMgr(int type, int plan) const;

  // Takes the bits of `mask` out of the status word of the plan's year record, if there is one.
  void ClearYearStatusBits(int plan, uint32_t mask);

  // Drops what a calculation has stored: records 15, 23 and 30 to 39.
  void RemoveCalcResults(int plan);
  void RemoveCalcResultsAllPlans();

  // Sets the user code.
  void ChangeAcct(std::string_view code);

  void Encode(std::string& out) const;
  static std::optional<CFamMemAllData> Decode(ByteReader& in);

 private:
  friend class CFamFile;  // which alone changes roles and numbers, for they depend on each other

  void Renumber(const ClientNumbers& numbers, ReturnType type);
  void WritePermHeader(const PermRecHeader& header);
  bool DecodeRec(int type, ByteReader& in);

  int clientNum_;
  MemberRole role_;
  int timeValue_;
  std::map<RecKey, std::string> records_;
  std::map<RecKey, CMemRecParaMgr> notes_;
};

}  // namespace kvw1z
