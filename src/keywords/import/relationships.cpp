#include "keywords/import/relationships.h"

#include <string>

#include "keywords/dictionary/keyword_numbers.h"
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
  const bool bothInOne = ctx.headId == ctx.spouseId;
  return entry.kwNo == kw::Relationship && g_ReturnType == RT_T1 && ctx.headId != 0 &&
         (alone || bothInOne);
}

// Code 1, which a caret or a question mark may follow as it may any code of a list.
bool IsHeadsRelationship(const ValueTexts& stored) {
  const std::string_view value = Trim(WithoutMark(stored.value));
  const std::string_view code = LeadingDigits(value);
  const bool onlyMarksFollow = value.find_first_not_of("^?", code.size()) == std::string_view::npos;
  return !code.empty() && ToInt(code) == 1 && onlyMarksFollow;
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
  const int relative = ofSpouse ? ctx.spouseId : head;
  KwSetOccurrence({entry.kwIndex}, {std::to_string(ToInt(entry.text)), std::to_string(relative)});
}

bool GivesOnlyHeadAnotherRelationship(const Entry& entry) {
  return IsRelationshipOfOnlyHead(entry) && !entry.Deletes() && !IsHeadsRelationship(entry.stored);
}

}  // namespace kvw1z
