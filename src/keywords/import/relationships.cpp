/*
 * Tests and stores the relationship keyword against the ids in the shared client context. The two
 * tests change nothing; only SetRelationship writes, through KwSetOccurrence.
 */
#include "keywords/import/relationships.h"

#include <string>

#include "keywords/dictionary/keyword_numbers.h"
#include "keywords/import/amounts_and_dates.h"
#include "keywords/import/occurrences.h"
#include "keywords/store/client_ctx.h"
#include "platform/kvwflat/value_text.h"
#include "platform/os/ascii.h"
#include "platform/os/numbers.h"
#include "sdk/session/session.h"

namespace kvw1z {
namespace {

bool IsRelationshipOfOnlyHead(const Entry& entry) {
  const ClientCtx& ctx = g_ClientCtx;
  const bool alone = ctx.memberId == ctx.headId && ctx.spouseId == 0;
  // Two ids of 0 are equal as well, so the check below that the head's id is not 0 keeps out a
  // family without a head.
  const bool bothInOne = ctx.headId == ctx.spouseId;
  return entry.kwNo == kw::Relationship && g_ReturnType == RT_T1 && ctx.headId != 0 &&
         (alone || bothInOne);
}

bool IsHeadsRelationship(const ValueTexts& stored) {
  return MarkedCode(Trim(WithoutMark(stored.value))) == 1;
}

}  // namespace

bool NamesRelative(const Entry& entry) {
  return entry.kwNo == kw::Relationship && g_ClientCtx.plan == 0 && ToInt(entry.text) > 1;
}

// Until the head joins the family file, the head is the client who began it.
void SetRelationship(const Entry& entry) {
  const ClientCtx& ctx = g_ClientCtx;
  const bool ofSpouse = ctx.memberClass == ROLE_DEP_SPS && ctx.spouseId != 0;
  const int head = ctx.headId != 0 ? ctx.headId : ctx.familyFileId;
  // A dependant's spouse refers to the spouse's id if there is one. Otherwise, with no head yet
  // and family file 12, a sent 2 is stored as value 2 with companion 12.
  const int relative = ofSpouse ? ctx.spouseId : head;
  KwSetOccurrence({entry.kwIndex}, {std::to_string(ToInt(entry.text)), std::to_string(relative)});
}

bool GivesOnlyHeadAnotherRelationship(const Entry& entry) {
  return IsRelationshipOfOnlyHead(entry) && !entry.Deletes() && !IsHeadsRelationship(entry.stored);
}

}  // namespace kvw1z
