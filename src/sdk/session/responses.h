// The XML responses of the exported functions, and the two ways in which they reach the host.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "kvw1z/kvw1z.h"
#include "platform/kvwflat/xml_node.h"
#include "platform/kvwflat/xml_text.h"

namespace kvw1z {

// Appends an ERRMSG with the first 511 characters of the message, which is ANSI text: pass a path
// through HostText. A node without tag or content is named KVPRO_RESPONSE.
void ReportXmlError(FM_XMLNode& node, std::string_view message);

// Appends TIMESTART, VERSION, YEAR and PRODUCT for the session.
void AddResponseHeader(FM_XMLNode& root);

// KVW1Z_S_OK, KVW1Z_E_RESPONSE_FILE_OPEN or KVW1Z_E_RESPONSE_WRITE.
SdkResult WriteResponseToFile(const FM_XMLNode& root, const std::string& path);

// Writes the document and a NUL. KVW1Z_E_RESPONSE_WRITE when the buffer is null or too small; it
// then holds an empty text, so that no host reads a part for the whole.
SdkResult WriteResponseToBuffer(const FM_XMLNode& root, char* buffer, size_t size);

}  // namespace kvw1z
