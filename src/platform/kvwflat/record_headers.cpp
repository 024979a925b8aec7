#include "platform/kvwflat/record_headers.h"

#include <algorithm>

#include "platform/os/ascii.h"
#include "platform/os/bytes.h"
#include "platform/os/numbers.h"

namespace kvw1z {
namespace {

static_assert(offsetof(PermRecHeader, partnerId) == 68 && offsetof(PermRecHeader, layout) == 93 &&
              offsetof(PermRecHeader, status) == 112 && offsetof(PermRecHeader, summary) == 134 &&
              sizeof(PermRecHeader) >= kPermHeaderSize);

constexpr int kLastVersionWithoutMarks = 909;
constexpr int kSummaryBaseYear = 1980;
constexpr unsigned kSummaryCodeBits = 0x003F;
constexpr unsigned kSummaryYearBits = 0x0FC0;
constexpr int kSummaryYearShift = 6;
constexpr unsigned kKeptYearBits = 0x000F;

template <typename Word>
void ReplaceBits(Word& word, unsigned mask, unsigned bits) {
  word = static_cast<Word>((word & ~mask) | (bits & mask));
}

size_t MarkByte(const HeaderField& field) { return static_cast<size_t>(field.markNo - 1) / 8; }
unsigned MarkBit(const HeaderField& field) { return 1U << ((field.markNo - 1) % 8); }

}  // namespace

bool IsWholePermRec(std::string_view record) {
  return record.size() == kPermHeaderSize + PermRecBody(record).size();
}

bool IsWholeYearRec(std::string_view record) {
  return record.size() == kYearHeaderSize + YearRecBody(record).size();
}

std::string_view PermRecBody(std::string_view record) {
  return Slice(record, kPermHeaderSize, kPermBodyCapacity);
}

std::string_view YearRecBody(std::string_view record) {
  return Slice(record, kYearHeaderSize, kYearBodyCapacity);
}

PermRecHeader PermRecHeader::Read(std::string_view record) {
  PermRecHeader header{};
  record.copy(reinterpret_cast<char*>(&header), kPermHeaderSize);
  return header;
}

PermRecHeader PermRecHeader::Blank() { return Read(std::string(kPermHeaderSize, ' ')); }

std::string_view PermRecHeader::Bytes() const {
  return {reinterpret_cast<const char*>(this), kPermHeaderSize};
}

std::string_view PermRecHeader::Text(const HeaderField& field) const {
  const std::string_view bytes = Bytes().substr(field.offset, field.width);
  return bytes.substr(0, bytes.find('\0'));
}

int PermRecHeader::Number(const HeaderField& field) const { return ToInt(Text(field)); }

void PermRecHeader::SetText(const HeaderField& field, std::string_view text, char padding) {
  std::string bytes(text);
  bytes.resize(field.width, padding);
  bytes.copy(reinterpret_cast<char*>(this) + field.offset, field.width);
}

bool PermRecHeader::IsMarked(const HeaderField& field) const {
  return field.markNo != 0 && dataVersion > kLastVersionWithoutMarks &&
         (markedBits[MarkByte(field)] & MarkBit(field)) != 0;
}

void PermRecHeader::Mark(const HeaderField& field) {
  if (field.markNo != 0) ReplaceBits(markedBits[MarkByte(field)], MarkBit(field), ~0U);
}

void PermRecHeader::ClearMarks() { markedBits[0] = markedBits[1] = 0; }

int PermRecHeader::SummaryCode() const { return static_cast<int>(summary & kSummaryCodeBits); }

int PermRecHeader::SummaryYear() const {
  return kSummaryBaseYear + static_cast<int>((summary & kSummaryYearBits) >> kSummaryYearShift);
}

void PermRecHeader::SetSummaryCode(int code) {
  ReplaceBits(summary, kSummaryCodeBits, static_cast<unsigned>(code));
}

void PermRecHeader::SetSummaryYear(int year) {
  const auto years = static_cast<unsigned>(std::max(year, kSummaryBaseYear) - kSummaryBaseYear);
  ReplaceBits(summary, kSummaryYearBits, years << kSummaryYearShift);
}

void PermRecHeader::SetSummaryFlag(SummaryFlag flag, bool on) {
  ReplaceBits(summary, flag, on ? ~0U : 0U);
}

void PermRecHeader::SetNameFlag(NameFlag flag, bool on) {
  ReplaceBits(nameFlags, flag, on ? ~0U : 0U);
}

YearRecHeader YearRecHeader::Read(std::string_view record) {
  if (record.size() < kYearHeaderSize) return {};
  return {.dataVersion = ReadInt<int16_t>(record, 4),
          .recordStamp = ReadInt<int32_t>(record, 6),
          .saveCounter = ReadInt<int32_t>(record, 10),
          .status = ReadInt<uint32_t>(record, 14),
          .keptBits = static_cast<uint16_t>(ReadInt<uint16_t>(record, 18) & kKeptYearBits)};
}

std::string YearRecHeader::Bytes() const {
  std::string bytes;
  AppendInt(bytes, int32_t{0});
  AppendInt(bytes, static_cast<int16_t>(dataVersion));
  AppendInt(bytes, recordStamp);
  AppendInt(bytes, saveCounter);
  AppendInt(bytes, status);
  AppendInt(bytes, keptBits);
  return bytes;
}

}  // namespace kvw1z
