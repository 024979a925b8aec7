// The bits of a member's or a year's status word, by their numbers 0 to 31.
#pragma once

#include <cstdint>

namespace kvw1z {

constexpr uint32_t StatusBit(int bit) { return uint32_t{1} << (bit & 31); }

constexpr bool GetStatusBit(int bit, uint32_t word) { return (word & StatusBit(bit)) != 0; }
constexpr void SetStatusBit(int bit, uint32_t& word) { word |= StatusBit(bit); }

constexpr void AssignStatusBit(int bit, uint32_t& word, bool on) {
  word = on ? word | StatusBit(bit) : word & ~StatusBit(bit);
}

}  // namespace kvw1z
