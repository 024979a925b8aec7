#pragma once

#include <cstdint>
#include <string>

namespace kvw1z {

// What a member's records hold besides keyword values. The load hands it to the save, which keeps
// it current, so that a further save continues from it.
struct LoadedMember {
  std::string permHeader;
  uint32_t yearStatus = 0;
  uint16_t yearHeaderLowBits = 0;
  bool statusBit10 = false;  // of the member status word, in plan 0
};

}  // namespace kvw1z
