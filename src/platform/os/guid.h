#pragma once

#include <string>

namespace kvw1z {

// A new random GUID: 36 characters, lower-case hexadecimal digits in groups of 8-4-4-4-12.
std::string NewGuidString();

}  // namespace kvw1z
