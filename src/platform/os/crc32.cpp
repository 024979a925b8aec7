#include "platform/os/crc32.h"

#include <zlib.h>

namespace kvw1z {

uint32_t Crc32(std::string_view bytes) {
  return crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
}

}  // namespace kvw1z
