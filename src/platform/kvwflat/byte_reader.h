#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/os/bytes.h"

namespace kvw1z {

// Takes fields off the front of stored bytes. What lies beyond their end reads as 0 or as empty,
// and makes the reader false.
class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes) : rest_(bytes) {}

  explicit operator bool() const { return !overrun_; }
  bool AtEnd() const { return rest_.empty(); }

  std::string_view Take(size_t size) {
    overrun_ = overrun_ || size > rest_.size();
    if (overrun_) return rest_ = {};
    const std::string_view taken = rest_.substr(0, size);
    rest_.remove_prefix(size);
    return taken;
  }

  template <std::integral T>
  T TakeInt() {
    return ReadInt<T>(Take(sizeof(T)), 0);
  }

  std::string_view TakeCounted() { return Take(TakeInt<uint32_t>()); }

 private:
  std::string_view rest_;
  bool overrun_ = false;
};

// Bytes behind their 32-bit count.
inline void AppendCounted(std::string& out, std::string_view bytes) {
  AppendInt(out, static_cast<uint32_t>(bytes.size()));
  out += bytes;
}

}  // namespace kvw1z
