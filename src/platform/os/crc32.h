#pragma once

#include <cstdint>
#include <string_view>

namespace kvw1z {

// The CRC-32 of zip and PNG.
uint32_t Crc32(std::string_view bytes);

}  // namespace kvw1z
