#pragma once

#include "keywords/import/attachment_files.h"
#include "keywords/import/keyword_import.h"

namespace kvw1z {

// Writes each file of an ATTACHMENTS element and stores its name in its keyword. One that is
// refused adds an ERRMSG to the response, and the others go on.
void ImportAttachments(const FM_XMLNode& attachments, AttachmentFiles& files,
                       KeywordImport& keywords, FM_XMLNode& response);

}  // namespace kvw1z
