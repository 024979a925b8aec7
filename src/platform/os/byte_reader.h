#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/os/bytes.h"

namespace kvw1z {

// Takes fields off the front of stored bytes. What lies beyond their end reads as 0 or as empty,
// and spoils the reader for good, so one test of Ok() after the last read is enough.
class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes) : rest_(bytes) {}

  bool Ok() const { return !overrun_; }
  std::string_view Rest() const { return rest_; }

  std::string_view Read(size_t size) {
    overrun_ = overrun_ || size > rest_.size();
    if (overrun_) return rest_ = {};
    const std::string_view taken = rest_.substr(0, size);
    rest_.remove_prefix(size);
    return taken;
  }

  template <std::integral T>
  T Read() {
    return ReadInt<T>(Read(sizeof(T)), 0);
  }

  // Bytes that follow their length of 16, or of 32, bits.
  std::string_view ReadBlob() { return Read(Read<uint16_t>()); }
  std::string_view ReadCounted() { return Read(Read<uint32_t>()); }

 private:
  std::string_view rest_;
  bool overrun_ = false;
};

// For ReadCounted.
inline void AppendCounted(std::string& out, std::string_view bytes) {
  AppendInt(out, static_cast<uint32_t>(bytes.size()));
  out += bytes;
}

}  // namespace kvw1z
