#include "checks/shared/attachments.h"

#include <map>

#include "checks/t2/chk_t2.h"

namespace kvw1z {
namespace {

// A keyword that links to attachments.
struct Link {
  int kw;
  int messageWhenMissing;
  int statusForKind3;
  int messageWithoutStatus;
};

constexpr Link kLink29500 = {29500, 318, 40, 317};
constexpr Link kLink29508 = {29508, 322, 54, 321};
constexpr Link kLink29509 = {29509, 320, 56, 319};

// By linking keyword.
using FaultsByLink = std::map<int, std::vector<FileFaults>>;

// Under a linking value of code 1, attachments of kind 3 need a return status.
Selection AttachmentsLackingStatus(const KwDataItem* linkingValue, const Link& link) {
  if (NodeCode(linkingValue) != 1 || KwHasCode(kw::ReturnStatus, link.statusForKind3)) return {};
  return Instance(*linkingValue).ValuesWithCode(kAttachmentKind, 3);
}

void RequireLink(Chk& chk, const KwDataItem& head, const Link& link) {
  if (!Row(head).Has(link.kw)) chk.PostNode(kWarning2, head, link.messageWhenMissing);
}

// The code of 26370 tells through which keyword its row has attachments.
void CheckLinksOf26370(Chk& chk) {
  for (const KwDataItem& head : ValuesWithCode(26370, {1, 2, 5, 6})) {
    const Link& link = IsOneOf(head.Code(), {1, 5}) ? kLink29509 : kLink29500;
    RequireLink(chk, head, link);
    for (const KwDataItem& kind : AttachmentsLackingStatus(Row(head).First(link.kw), link))
      chk.PostNode(kError1, kind, link.messageWithoutStatus);
  }
}

// Every row of 26570 has attachments. A missing status is reported at their linking value.
void CheckLinksOf26570(Chk& chk) {
  for (const KwDataItem& head : Values(26570)) RequireLink(chk, head, kLink29508);
  for (const KwDataItem& owner : Values(kLink29508.kw))
    for ([[maybe_unused]] const KwDataItem& kind : AttachmentsLackingStatus(&owner, kLink29508))
      chk.PostNode(kError1, owner, kLink29508.messageWithoutStatus);
}

// The names that a linking keyword has used stand in the row of a return status of its own.
Selection UsedNames(int linkingKw) {
  const int status = linkingKw == kLink29500.kw ? 61 : linkingKw == kLink29509.kw ? 63 : 64;
  return Where(Values(29454),
               [&](const KwDataItem& name) { return Row(name).HasCode(kw::ReturnStatus, status); });
}

std::vector<FileFaults> JudgeFilesOf(int linkingKw) {
  const Selection usedNames = UsedNames(linkingKw);
  std::vector<FileFaults> files;
  for (const KwDataItem& path : Values(kw::AttachmentPath))
    if (Instance(path).OwnerKwNo() == linkingKw) files.push_back(JudgeFile(path, usedNames));
  return files;
}

// Only the linking keywords that have an attachment of a kind with a file take part.
FaultsByLink JudgeFiles() {
  FaultsByLink faults;
  for (const KwDataItem& kind : ValuesWithCode(kAttachmentKind, kKindsWithFile))
    if (const int linkingKw = Instance(kind).OwnerKwNo(); linkingKw && !faults.contains(linkingKw))
      faults.emplace(linkingKw, JudgeFilesOf(linkingKw));
  return faults;
}

// Each such attachment reports the faults of all the files of its linking keyword.
void CheckFiles(Chk& chk, const FaultsByLink& faults) {
  for (const KwDataItem& kind : ValuesWithCode(kAttachmentKind, kKindsWithFile))
    if (const auto files = faults.find(Instance(kind).OwnerKwNo()); files != faults.end())
      for (const FileFaults& file : files->second) PostFileFaults(chk, file);
}

// The attachments of one linking keyword have different names.
void CheckNames(Chk& chk, const FaultsByLink& faults) {
  const auto takesPart = [&](const KwDataItem& name) {
    return faults.contains(Instance(name).OwnerKwNo());
  };
  RefuseRepeatedNames(
      chk, Where(Values(kw::AttachmentName), takesPart),
      [](const KwDataItem& name) { return std::pair(Instance(name).OwnerKwNo(), name.value); });
}

}  // namespace

void ChkT2::CheckAttachments() {
  if (!kAttachmentYears.Contains(g_TaxYear)) return;
  CheckLinksOf26370(*this);
  CheckLinksOf26570(*this);
  const FaultsByLink faults = JudgeFiles();
  CheckFiles(*this, faults);
  CheckNames(*this, faults);
}

}  // namespace kvw1z
