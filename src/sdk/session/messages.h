// The texts of the diagnostics, from the message file.
#pragma once

#include <string>

namespace kvw1z {

class SysFileIn;

inline constexpr size_t kMaxMessageLength = 80;
inline constexpr int kMessageNumberLimit = 63000;  // numbers from here on have no text

// False when the file holds no sound message table.
bool LoadMessageTable(const SysFileIn& file);
void FreeMessageTable();

// Empty for a number without a text.
std::string GetMessageText(int msgNo);

}  // namespace kvw1z
