#include "checks/shared/attachments.h"

#include "checks/shared/pair_rules.h"
#include "checks/t5013/chk_t5013.h"

namespace kvw1z {
namespace {

constexpr int kStatusForAttachments = 40;

// Every file is acceptable, and has none of the names in 29454.
void CheckFiles(Chk& chk) {
  const ValueList names = Values(29454);
  const Selection usedNames(names.begin(), names.end());
  for (const KwDataItem& path : Values(kw::AttachmentPath))
    PostFileFaults(chk, JudgeFile(path, usedNames));
}

// The names of one sub-row number differ.
void CheckNames(Chk& chk) {
  RefuseRepeatedNames(chk, Values(kw::AttachmentName),
                      [](const KwDataItem& name) { return std::pair(name.subRow, name.value); });
}

// Attachments of kind 3 need a return status.
void RequireStatusForKind3(Chk& chk) {
  if (KwHasCode(kw::ReturnStatus, kStatusForAttachments)) return;
  for (const KwDataItem& kind : ValuesWithCode(kAttachmentKind, 3))
    chk.PostNode(kError1, kind, 317);
}

}  // namespace

// The first row of code 2 or 6 needs its link to attachments, and from 2019 a return status.
void ChkT5013::CheckRows26370() {
  constexpr Codes kCodes = {2, 6};
  if (const KwDataItem* head = KwFindCode(26370, kCodes); head && !Row(*head).Has(29500))
    PostNode(kWarning2, *head, 318);
  if (g_TaxYear >= 2019) RequireReturnStatus(*this, 26370, kCodes, kStatusForAttachments, 139);
  CheckLimitsOf28533And28596(*this);
}

void ChkT5013::CheckAttachments() {
  if (!kAttachmentYears.Contains(g_TaxYear) || !KwHasCode(kAttachmentKind, kKindsWithFile)) return;
  CheckFiles(*this);
  CheckNames(*this);
  RequireStatusForKind3(*this);
}

}  // namespace kvw1z
