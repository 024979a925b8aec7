// The levels of an update request above the client, and what an update takes of them.
#pragma once

#include "platform/kvwflat/xml_node.h"

namespace kvw1z {

// The first CLIENT under the first FAMILIES and FAMILY; each of these levels may be left out. The
// request, or the level reached, when there is no CLIENT.
const FM_XMLNode& DescendToClient(const FM_XMLNode& request);

// An update takes the first element of each level, the client in it, that client's first
// KEYWORDS and ATTACHMENTS, and the ATTACHMENTFILE elements of those. Every other one gets an
// ERRMSG that names it.
void ReportFurtherElements(FM_XMLNode& response, const FM_XMLNode& request);

}  // namespace kvw1z
