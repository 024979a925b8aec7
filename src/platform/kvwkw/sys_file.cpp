#include "platform/kvwkw/sys_file.h"

#include <cstdint>

#include "platform/os/crc32.h"
#include "platform/os/files.h"
#include "platform/os/numbers.h"

namespace kvw1z {

bool SysFileIn::Init(const std::string& path) {
  const FileContent file = ReadFile(path);
  *this = {};
  return file && Parse(file.bytes);
}

bool SysFileIn::Parse(std::string_view bytes) {
  ByteReader file(bytes);
  if (file.Read(kSysFileTag.size()) != kSysFileTag) return false;
  if (const auto checksum = file.Read<uint32_t>(); checksum != Crc32(file.Rest())) return false;

  version_ = file.Read<uint16_t>();
  for (int count = file.Read<uint16_t>(); count > 0; --count) {
    const int number = file.Read<uint16_t>();
    if (!sections_.emplace(number, file.Read(file.Read<uint32_t>())).second) return false;
  }
  return file.Ok() && file.Rest().empty();
}

std::string_view SysFileIn::Section(SysFileSection number) const {
  const auto found = sections_.find(number);
  return found == sections_.end() ? std::string_view() : found->second;
}

std::string KeywordFileName(int returnType, int year, char language) {
  return Format("KV%dW1_%.2d.KV%c", returnType, year % 100, language);
}

std::string MessageFileName(char language) { return Format("KVW2.KV%c", language); }

}  // namespace kvw1z
