#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace kvw1z {

// Puts the values of one stored body into the store, through the record reader of the return type,
// which converts what a program of data version `recVersion` wrote. `capacity` is the room for the
// body in its record. The reader takes `codeList`, when there is one, and leaves its own in it.
// False when the values cannot all be kept.
[[nodiscard]] bool ReadKwRecBuffer(int recVersion, std::string_view body, size_t capacity,
                                   std::vector<int>* codeList = nullptr);

}  // namespace kvw1z
