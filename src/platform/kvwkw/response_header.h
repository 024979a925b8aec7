#pragma once

#include "platform/kvwflat/xml_node.h"
#include "platform/os/product.h"

namespace kvw1z {

// Appends TIMESTART, VERSION, YEAR and PRODUCT, with which export and family-file responses open.
void AddResponseHeader(FM_XMLNode& root, ReturnType type, int year);

}  // namespace kvw1z
