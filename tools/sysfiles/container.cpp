/*
 * Packs numbered sections into one file image, as a tag, a checksum and a body, and pools repeated
 * items for the code that builds sections. The checksum covers the version, the section count and
 * the sections, but not the tag.
 */
#include "sysfiles/container.h"

#include <cstdint>

#include "platform/os/crc32.h"

namespace kvw1z::sysfiles {

std::string PackSysFile(const Sections& sections, int version) {
  std::string body;
  AppendInt<uint16_t>(body, version);
  AppendInt<uint16_t>(body, sections.size());
  for (const auto& [number, bytes] : sections) {
    AppendInt<uint16_t>(body, number);
    AppendInt<uint32_t>(body, bytes.size());
    body += bytes;
  }
  std::string file(kSysFileTag);
  AppendInt<uint32_t>(file, Crc32(body));
  return file + body;
}

size_t Pool::Add(const std::string& item, const Place& place) {
  // A known item keeps its first offset and adds no bytes.
  const auto [entry, isNew] = offsets_.emplace(item, bytes_.size());
  if (isNew) bytes_ += item;
  if (bytes_.size() > maxSize_) throw SourceError(place, "the file has no room for more " + what_);
  return entry->second;
}

}  // namespace kvw1z::sysfiles
