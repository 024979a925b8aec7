#include "checks/t1/chk_t1.h"

#include "keywords/store/client_facts.h"
#include "platform/os/ascii.h"
#include "sdk/text/identifiers.h"

namespace kvw1z {

void ChkT1::Run() {
  BeginRun();
  CheckKw14431And1002();
  if (GetRelationshipCode() == 0) return PostKw(kError5, kw::Relationship, 168);
  CheckSinOfMember();
  CheckAllFields();
  CheckQueryMarksAndDuplicateCodes();
  CheckSetupIds();
}

void ChkT1::CheckSinOfMember() {
  const std::string_view sin = Slice(GetKwText(kw::Sin), 0, kSinPicture.size());
  if (!sin.empty() && !IsValidSin(sin)) PostKw(kWarning2, kw::Sin, 722);
}

}  // namespace kvw1z
