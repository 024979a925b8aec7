#include "platform/kvwflat/record_body.h"

#include <cstdint>

#include "platform/os/ascii.h"
#include "platform/os/bytes.h"

namespace kvw1z {

KwRecord KwRecordBody::At(size_t offset) const {
  const std::string_view text = Slice(bytes_, offset + kRecordNumberSize, kMaxRecordText);
  return {NumberAt(offset), text.substr(0, text.find('\0'))};
}

int KwRecordBody::NumberAt(size_t offset) const { return ReadInt<int16_t>(bytes_, offset); }

size_t KwRecordBody::NextOffset(size_t offset) const {
  const size_t nul = bytes_.find('\0', offset + kRecordNumberSize);
  return nul == std::string_view::npos ? bytes_.size() : nul + 1;
}

std::optional<std::string_view> KwRecordBody::Find(int kwNo) const {
  for (const KwRecord& record : *this)
    if (record.kwNo == kwNo) return record.text;
  return std::nullopt;
}

KwRecordBody::Iterator KwRecordBody::begin() const { return {*this, 0}; }
KwRecordBody::Iterator KwRecordBody::end() const { return {*this, bytes_.size()}; }

std::string BuildKwRecord(int kwNo, std::string_view text) {
  std::string bytes;
  AppendInt(bytes, static_cast<int16_t>(kwNo));
  bytes += text;
  bytes += '\0';
  return bytes;
}

bool BodyWriter::Append(int kwNo, std::string_view text) {
  const std::string record = BuildKwRecord(kwNo, text);
  if (bytes_.size() + record.size() >= capacity_) {
    full_ = true;
    return false;
  }
  bytes_ += record;
  return true;
}

}  // namespace kvw1z
