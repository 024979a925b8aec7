// A value such as "MBIT 3" or "YBIT -9" is a command to set, or to clear, one bit of a status word.
#pragma once

#include <optional>
#include <string_view>

namespace kvw1z {

struct BitCommand {
  int bit = 0;  // 1 to 31
  bool set = false;
};

// Nothing unless the text begins with the prefix, in any case, and its second word names a bit.
std::optional<BitCommand> ParseBitCommand(std::string_view text, std::string_view prefix);

// The command to the member status word, which only plan 0 of a T1 return can give.
std::optional<BitCommand> MemberBitCommand();

}  // namespace kvw1z
