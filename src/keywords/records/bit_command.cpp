/*
 * Reads a command's bit number and direction from the signed number in its second word.
 */
#include "keywords/records/bit_command.h"

#include <cstdlib>

#include "keywords/store/client_ctx.h"
#include "keywords/store/queries.h"
#include "platform/os/ascii.h"
#include "platform/os/numbers.h"
#include "sdk/session/session.h"
#include "sdk/text/words.h"

namespace kvw1z {

std::optional<BitCommand> ParseBitCommand(std::string_view text, std::string_view prefix) {
  // "YBIT -9" yields -9, which clears bit 9; 0 is refused, having no sign to choose between
  // setting and clearing, and so is 32.
  const int number = ToInt(SkipWord(text));
  if (!StartsWithIgnoringCase(text, prefix) || !IsOneOf(number, {Between(-31, -1), Between(1, 31)}))
    return std::nullopt;
  return BitCommand{std::abs(number), number > 0};
}

std::optional<BitCommand> MemberBitCommand() {
  if (g_ReturnType != RT_T1 || g_ClientCtx.plan != 0) return std::nullopt;
  return ParseBitCommand(GetKwText(kw::MemberBitCommand), "MBIT");
}

}  // namespace kvw1z
