/*
 * Resolves attachment names against the session's globals at each call, so a bare name leads to
 * another file once the data folder, return type or tax year changes.
 */
#include "sdk/session/attachment_paths.h"

#include "platform/os/code_pages.h"
#include "platform/os/numbers.h"
#include "platform/os/paths.h"
#include "sdk/session/session.h"

namespace kvw1z {

std::string AttachmentFolder() {
  return JoinPath(g_DataFolder,
                  Format("T%d/%d/Attachments", ReturnTypeNumber(g_ReturnType), g_TaxYear));
}

std::string StoredAttachmentPath(std::string_view storedName) {
  const std::string name = AnsiToUtf8(storedName);
  return HasFolder(name) ? NativePath(name) : JoinPath(AttachmentFolder(), name);
}

}  // namespace kvw1z
