/*
 * Gathers the names under three keywords whose stored file does not exist, then posts a warning at
 * each.
 */
#include "checks/base/vocabulary.h"
#include "checks/t1/chk_t1.h"
#include "platform/os/files.h"
#include "sdk/session/attachment_paths.h"

namespace kvw1z {
namespace {

constexpr size_t kMaxMissingAttachments = 10;
constexpr size_t kMaxNameLength = 260;

Selection CollectMissingAttachments() {
  Selection missing;
  // Keywords listed first fill the ten places first. Once they are full, the size test fails
  // before FileExists, so no more files are looked up.
  for (const int kwNo : {15048, 12340, 15151})
    for (const KwDataItem& name : Values(kwNo))
      if (missing.size() < kMaxMissingAttachments &&
          !FileExists(StoredAttachmentPath(Slice(name.value, 0, kMaxNameLength))))
        missing.emplace_back(name);
  return missing;
}

}  // namespace

// The files that the return names exist.
void ChkT1::CheckAttachments() {
  for (const KwDataItem& name : CollectMissingAttachments()) PostNode(kWarning2, name, 48);
}

}  // namespace kvw1z
