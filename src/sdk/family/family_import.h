// Brings families' year files from an exchange folder into the data folder and the database.
#pragma once

#include <string>
#include <string_view>

#include "kvw1z/kvw1z.h"
#include "platform/kvwflat/xml_node.h"

namespace kvw1z {

// The arguments of KVW1Z_ImportFamilyFile.
struct FamImportRequest {
  std::string_view families;
  std::string_view folder;
  std::string_view prefix;
  std::string_view years;
  std::string_view mode;
  bool allowRenum = false;
  std::string accountCode;  // ANSI
};

// Tells `root` of every family, year and client. A wrong argument stops it before anything is read.
SdkResult ImportFamilyFiles(const FamImportRequest& request, FM_XMLNode& root);

}  // namespace kvw1z
