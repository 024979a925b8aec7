#pragma once

#include <string>
#include <string_view>

namespace kvw1z {

// The attachment folder of the session's return type and tax year, without a closing separator.
// It may not exist yet.
std::string AttachmentFolder();

// The native path of the file that a keyword value names: a bare name lies in the attachment
// folder, and a name with a drive or folder stands as it is. The value is ANSI, the path UTF-8.
std::string StoredAttachmentPath(std::string_view storedName);

}  // namespace kvw1z
