/*
 * Keeps the message table in memory as one block of OEM texts and an offset for each message
 * number. LoadMessageTable must succeed before GetMessageText can find anything, and
 * FreeMessageTable empties both parts.
 */
#include "sdk/session/messages.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/kvwkw/sys_file.h"
#include "platform/os/ascii.h"
#include "platform/os/code_pages.h"

namespace kvw1z {
namespace {

std::string g_MsgTexts;
std::vector<uint16_t> g_MsgOffsets;  // by message number; 0 for no text

}  // namespace

bool LoadMessageTable(const SysFileIn& file) {
  ByteReader section(file.Section(kSectionMessages));
  // The section holds the size of the texts, the number of offsets, the texts and then the
  // offsets, so the order of these reads is fixed.
  const size_t textsSize = section.Read<uint16_t>();
  g_MsgOffsets.resize(section.Read<uint16_t>());
  g_MsgTexts = section.Read(textsSize);
  for (uint16_t& offset : g_MsgOffsets) offset = section.Read<uint16_t>();
  return section.Ok() && std::all_of(g_MsgOffsets.begin(), g_MsgOffsets.end(),
                                     [&](size_t offset) { return offset <= textsSize; });
}

void FreeMessageTable() {
  g_MsgTexts = std::string();
  g_MsgOffsets = std::vector<uint16_t>();
}

std::string GetMessageText(int msgNo) {
  if (msgNo < 0 || msgNo >= kMessageNumberLimit || msgNo >= std::ssize(g_MsgOffsets)) return {};
  if (g_MsgOffsets[msgNo] == 0) return {};
  // A text ends at its NUL or after 80 bytes, whichever comes first.
  const std::string_view text = Slice(g_MsgTexts, g_MsgOffsets[msgNo], kMaxMessageLength);
  return OemToAnsi(text.substr(0, text.find('\0')));
}

}  // namespace kvw1z
