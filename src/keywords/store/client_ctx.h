// What is known of the member being worked on, besides its keyword values.
#pragma once

#include <cstdint>
#include <string>

#include "platform/os/product.h"

namespace kvw1z {

// Which kinds of keywords an update has changed.
enum ChangedFlag : unsigned {
  kChangedYearKeepingResults = 0x1,
  kChangedYear = 0x2,
  kChangedPermanentKeepingResults = 0x4,
  kChangedPermanent = 0x8,
};

struct ClientCtx {
  int familyFileId = 0;
  int memberId = 0;
  int plan = 0;  // 0 is the return itself
  int headId = 0;
  int spouseId = 0;
  MemberRole memberClass = ROLE_NONE;
  bool newMember = false;  // never saved by this library
  bool singleMemberFamily = false;

  uint32_t oldYearBits = 0;  // bits 2 and 7 of the loaded year status word, until a change
  unsigned changedFlags = 0;
  bool listBEmpty = false;
};

// Read from the stored records of a head's or spouse's partner, or of a dependant's family head.
struct PartnerFacts {
  int partnerId = 0;
  MemberRole memberRole = ROLE_NONE;  // of the loaded member, when these facts were read
  int partnerAge = 0;
  int partner705 = 0;
  bool partnerFlag = false;
  int partner702 = 0;
  int partner701 = 0;
  std::string partnerSin;
  bool has13990or14056 = false;
  bool has13413 = false;
  bool kw13990Is14to16 = false;
  bool has14038 = false;
  bool statusFlag = false;
  bool kw12508Is1or2 = false;
  bool has15043 = false;
  bool has15085 = false;
  std::string text1019;
};

inline ClientCtx g_ClientCtx;
inline PartnerFacts g_PartnerFacts;

// Bit v for jurisdiction code v on a T1 return, bit v - 1 on the others.
inline uint32_t g_JurisdictionSet = 0;

// The return period of a T2, T3 or T5013 return, as serial day numbers.
inline int g_PeriodStart = 0;
inline int g_PeriodEnd = 0;

// The number in the last 14567 record that the T1 reader met in this member's data.
inline int g_T1ReaderKw14567 = 0;
// What that reader carries from one body of the member to the next: the year of the last 12071 or
// 12339, and whether it has made the member's one 13367.
inline int g_T1YearBase = 0;
inline bool g_T1Once13367 = false;

// Forgets all of the above, so that no client's result depends on the client before.
void ClientCtxReset();

inline bool HasJurisdictionBit(int bit) { return ((g_JurisdictionSet >> (bit & 31)) & 1) != 0; }

}  // namespace kvw1z
