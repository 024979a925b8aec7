// Little-endian integers in stored bytes.
#pragma once

#include <bit>
#include <concepts>
#include <cstring>
#include <string>
#include <string_view>

namespace kvw1z {

static_assert(std::endian::native == std::endian::little, "stored integers are copied as they are");

// 0 when the integer does not lie wholly inside the bytes.
template <std::integral T>
T ReadInt(std::string_view bytes, size_t offset) {
  T number = 0;
  if (offset <= bytes.size() && sizeof(T) <= bytes.size() - offset)
    std::memcpy(&number, bytes.data() + offset, sizeof(T));
  return number;
}

// Overwrites the bytes at `offset`, which must not lie beyond the end.
template <std::integral T>
void WriteInt(std::string& bytes, size_t offset, T number) {
  bytes.replace(offset, sizeof(T), reinterpret_cast<const char*>(&number), sizeof(T));
}

template <std::integral T>
void AppendInt(std::string& bytes, T number) {
  WriteInt(bytes, bytes.size(), number);
}

}  // namespace kvw1z
