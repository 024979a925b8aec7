// What a family year file holds, and its bytes (docs/formats.md).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/kvwflat/fam_mem.h"
#include "platform/kvwflat/flat_error.h"
#include "platform/os/product.h"

namespace kvw1z {

struct FamilyImage {
  ReturnType type = RT_T1;
  int fileId = 0;
  std::vector<CFamMemAllData> members;
};

std::string EncodeFamily(const FamilyImage& family);

// Fails with kDamaged or kPassword.
FlatResult<FamilyImage> DecodeFamily(std::string_view file);

}  // namespace kvw1z
