/*
 * Files each line under its first word and leaves the rest as text, which Apply reads when it
 * comes to that part. SomeEdit writes lines of the same form.
 */
#include "support/edits.h"

#include <charconv>

#include "platform/os/numbers.h"
#include "sdk/text/words.h"

namespace kvw1z::fuzz {
namespace {

// An odd last digit is dropped, and a pair that does not start with a hex digit gives a zero byte.
std::string FromHex(std::string_view hex) {
  std::string bytes;
  for (; hex.size() >= 2; hex.remove_prefix(2)) {
    uint8_t byte = 0;
    std::from_chars(hex.data(), hex.data() + 2, byte, 16);
    bytes.push_back(static_cast<char>(byte));
  }
  return bytes;
}

}  // namespace

Edits::Edits(const Lines& lines) {
  for (const std::string& line : lines)
    byPart_.emplace(line.substr(0, line.find(' ')), SkipWord(line));
}

std::string Edits::Apply(const std::string& part, std::string bytes) const {
  for (auto [edit, end] = byPart_.equal_range(part); edit != end; ++edit) {
    // The end itself counts as an offset: in 10 bytes, 10 appends and 11 goes round to 0.
    const size_t offset = static_cast<unsigned>(ToInt(edit->second)) % (bytes.size() + 1);
    const std::string_view rest = SkipWord(edit->second);
    // replace stops at the end of the bytes, so too high a count is harmless.
    bytes.replace(offset, ToInt(rest), FromHex(SkipWord(rest)));
  }
  return bytes;
}

std::string SomeEdit(Dice& dice, const std::string& part, int size) {
  const int count = dice.Pick({1, 1, 1, 2, 4});
  std::string hex;
  for (int i = 0; i < count; ++i)
    hex += Format("%02x", dice.Pick({0, 0xff, 0x7f, 0x80, dice.Low(1, 30), dice.Roll('0', '9'),
                                     dice.Roll(0, 0xff), 1 << dice.Roll(0, 7)}));
  const int offset = dice.OneIn(4) ? dice.Low(0, size) : dice.Roll(0, size);
  // Mostly as many bytes go as come; otherwise what follows may shift.
  return Format("%s %d %d %s", part.c_str(), offset, dice.OneIn(12) ? dice.Low(0, size) : count,
                hex.c_str());
}

}  // namespace kvw1z::fuzz
