/*
 * Turns a family year into one byte string and back. The writer lays down magic, version, password
 * tag, type and file id, then the members and a checksum; the reader must take them in that same
 * order. Since the checksum is tested first, the later steps see intact content or none.
 */
#include "platform/kvwflat/family_image.h"

#include <cstdint>

#include "platform/os/byte_reader.h"
#include "platform/os/crc32.h"

namespace kvw1z {
namespace {

constexpr std::string_view kMagic = "KVFAMILY";
constexpr uint16_t kFormatVersion = 1;
constexpr uint32_t kPasswordTag = 0;  // that of a database without a password

// What precedes the checksum; empty when that does not match.
std::string_view CheckedContent(std::string_view file) {
  if (file.size() < sizeof(uint32_t)) return {};
  const std::string_view content = file.substr(0, file.size() - sizeof(uint32_t));
  return ReadInt<uint32_t>(file, content.size()) == Crc32(content) ? content : std::string_view();
}

}  // namespace

std::string EncodeFamily(const FamilyImage& family) {
  std::string file(kMagic);
  AppendInt(file, kFormatVersion);
  AppendInt(file, kPasswordTag);
  AppendInt(file, static_cast<uint16_t>(family.type));
  AppendInt<int32_t>(file, family.fileId);
  for (const CFamMemAllData& member : family.members) member.Encode(file);
  // Crc32 runs before the append, so the sum covers every byte but its own four.
  AppendInt(file, Crc32(file));
  return file;
}

FlatResult<FamilyImage> DecodeFamily(std::string_view file) {
  ByteReader in(CheckedContent(file));
  if (in.Read(kMagic.size()) != kMagic || in.Read<uint16_t>() != kFormatVersion)
    return FlatError::kDamaged;
  if (in.Read<uint32_t>() != kPasswordTag) return FlatError::kPassword;
  // Braces evaluate from left to right, which keeps the type ahead of the file id.
  FamilyImage family{static_cast<ReturnType>(in.Read<uint16_t>()), in.Read<int32_t>()};
  // No count is stored: members run until the content is used up.
  while (!in.Rest().empty()) {
    auto member = CFamMemAllData::Decode(in);
    if (!member) return FlatError::kDamaged;
    family.members.push_back(std::move(*member));
  }
  if (!in.Ok()) return FlatError::kDamaged;
  return family;
}

}  // namespace kvw1z
