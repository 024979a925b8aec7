// Copies families' year files from the data folder into an exchange folder.
#pragma once

#include <string_view>

#include "kvw1z/kvw1z.h"
#include "platform/kvwflat/xml_node.h"

namespace kvw1z {

// The arguments of KVW1Z_ExportFamilyFile.
struct FamExportRequest {
  std::string_view families;
  std::string_view folder;
  std::string_view prefix;
  std::string_view years;
  std::string_view mode;
};

// Tells `root` of every family and year. A wrong argument stops it before anything is copied.
SdkResult ExportFamilyFiles(const FamExportRequest& request, FM_XMLNode& root);

}  // namespace kvw1z
