/*
 * Decodes the keyword sections of a system file straight into the private tables of a CKwList.
 * Read takes the tables in the order in which they stand, since each step moves section_ on, and
 * sizes found early serve to check later tables. A failing step ends the read and may leave the
 * list half filled, so the caller has to clear it, as CKwList::Init does.
 */
#include "platform/kvwkw/kw_list_reader.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "platform/os/ascii.h"

namespace kvw1z {
namespace {

constexpr size_t kFormRowSize = 18;
constexpr size_t kLinkSize = 6;
constexpr size_t kMaskSize = 3;
constexpr size_t kShortNameLength = 12;
constexpr size_t kAuxTextSize = 13;

int FullYear(int stored) {
  // Two-digit years pivot at 90: 23 becomes 2023, 95 becomes 1995 and 100 becomes 2000. Larger
  // numbers are full years already.
  if (stored < 90) return 2000 + stored;
  return stored <= 100 ? 1900 + stored : stored;
}

// The top bit for the dictionary's own year and earlier ones, and a lower one for each year after.
unsigned YearMask(int taxYear, int dictionaryYear) {
  // For a dictionary of 2020, tax year 2022 gives 0x20. From 2027 on the mask stays at 0x01, as
  // the clamp keeps the bit from being shifted out.
  return 0x80U >> (std::clamp(taxYear, dictionaryYear, dictionaryYear + 7) - dictionaryYear);
}

KwForm FormFromRow(std::string_view row) {
  return {std::bit_cast<double>(ReadInt<uint64_t>(row, 0)), ReadInt<uint8_t>(row, 16),
          ReadInt<uint8_t>(row, 17)};
}

}  // namespace

bool KwListReader::Read() {
  if (!ReadHeader() || !ReadAttributes() || !ReadNumberIndex() || !ReadForms() ||
      !ReadOptionsAndMasks() || !ReadNames() || !ReadAuxTable())
    return false;
  // When the very first keyword has a storage class, no linked group can stand before it, and the
  // link tables are not read.
  return list_.firstDataIndex_ == 0 || (ReadLinks() && ReadLinkedOptions());
}

bool KwListReader::ReadHeader() {
  int year = 0;
  if (version_ < 5) {
    year = section_.Read<uint16_t>();
    count_ = section_.Read<uint16_t>();
    nameLength_ = kShortNameLength;
  } else {
    // The header opens with its own length, which is peeked at through Rest and so counted in the
    // bytes read. Fields beyond those used here are skipped with it.
    const std::string_view header = section_.Read(ReadInt<uint32_t>(section_.Rest(), 0));
    year = ReadInt<uint16_t>(header, 8);
    count_ = ReadInt<uint32_t>(header, 12);
    nameLength_ = ReadInt<uint32_t>(header, 16);
  }
  list_.yearMask_ = YearMask(list_.taxYear_, FullYear(year));
  // Keyword indices are kept as int16_t, which bounds the count.
  return count_ > 0 && count_ <= INT16_MAX;
}

bool KwListReader::ReadAttributes() {
  const std::string_view records = section_.Read(count_ * sizeof(KwAttr));
  // Checked before the copy, so that memcpy does not run past the end of a cut section.
  if (!section_.Ok()) return false;
  list_.keywords_.resize(count_);
  for (size_t i = 0; i < count_; ++i)
    std::memcpy(&list_.keywords_[i].attr, &records[i * sizeof(KwAttr)], sizeof(KwAttr));

  // Ends at Count() if no keyword has a storage class.
  int& first = list_.firstDataIndex_;
  while (first < list_.Count() && !list_.Attr(first).HasStorage()) ++first;
  return true;
}

bool KwListReader::ReadIndexTable(std::vector<int16_t>& indices) {
  indices.resize(count_);
  for (int16_t& index : indices) {
    index = section_.Read<int16_t>();
    if (index < 0 || index >= list_.Count()) return false;
  }
  return section_.Ok();
}

bool KwListReader::ReadNumberIndex() {
  std::vector<int16_t> byNumber;
  if (!ReadIndexTable(byNumber)) return false;
  std::vector<int16_t>& table = list_.indexOfNumber_;
  for (const int16_t index : byNumber) {
    const int kwNo = list_.Attr(index).kwNo;
    if (kwNo < std::ssize(table)) return false;  // out of order, repeated or negative
    // Numbers the file does not use become -1. After keyword 5, keyword 8 grows the table to nine
    // entries and leaves 6 and 7 at -1.
    table.resize(kwNo + 1, -1);
    table.back() = index;
  }
  return true;
}

bool KwListReader::ReadForms() {
  // The byte holds the number of the last row, not a count, so 0 still means one row.
  const size_t lastRow = section_.Read<uint8_t>();
  const std::string_view rows = section_.Read((lastRow + 1) * kFormRowSize);
  for (CKwList::Keyword& keyword : list_.keywords_) {
    if (keyword.attr.formIndex > lastRow) return false;
    keyword.form = FormFromRow(Slice(rows, keyword.attr.formIndex * kFormRowSize));
  }
  return true;
}

bool KwListReader::ReadOptionsAndMasks() {
  list_.optionBytes_ = section_.ReadBlob();
  const std::string_view masks = section_.ReadBlob();
  for (CKwList::Keyword& keyword : list_.keywords_) {
    // Option indices count from 1, so one equal to the size still names the last byte.
    if (keyword.attr.optionIndex > list_.optionBytes_.size()) return false;
    const size_t offset = keyword.attr.jurMaskOffset;
    // Offset 0 means no mask, and the default of 1 stands for every jurisdiction.
    if (offset == 0) continue;
    if (offset + kMaskSize > masks.size()) return false;
    // The third byte supplies bits 16 to 23: a word of 0x0203 and a byte of 0x01 give 0x010203.
    keyword.jurisdictionMask =
        ReadInt<uint16_t>(masks, offset) | ReadInt<uint8_t>(masks, offset + 2) << 16;
  }
  return true;
}

bool KwListReader::ReadNames() {
  if (!ReadIndexTable(list_.byName_)) return false;
  for (CKwList::Keyword& keyword : list_.keywords_) {
    const std::string_view field = section_.Read(nameLength_ + 1);
    keyword.name = field.substr(0, field.find('\0'));
  }
  return section_.Ok();
}

bool KwListReader::ReadLinks() {
  list_.links_.resize(section_.Read<uint16_t>());
  for (KwLink& link : list_.links_) {
    const std::string_view entry = section_.Read(kLinkSize);
    link = {ReadInt<int16_t>(entry, 0), ReadInt<int16_t>(entry, 2), ReadInt<uint8_t>(entry, 4)};
  }
  return section_.Ok();
}

bool KwListReader::ReadLinkedOptions() {
  const size_t count = section_.Read<uint16_t>();
  if (count > count_) return false;
  // The table may cover just the first keywords. The others keep index 0, which goes with every
  // selector.
  for (CKwList::Keyword& keyword : std::span(list_.keywords_).first(count)) {
    keyword.linkedOptionIndex = section_.Read<uint16_t>();
    if (keyword.linkedOptionIndex > list_.optionBytes_.size()) return false;
  }
  return section_.Ok();
}

// Files with short names have short records. The two numbers close a record of either size.
bool KwListReader::ReadAuxTable() {
  if (auxSection_.Rest().empty()) return true;
  const size_t size = nameLength_ == kShortNameLength ? 18 : 24;
  list_.auxTable_.resize(auxSection_.Read<uint16_t>());
  for (KwAuxRecord& record : list_.auxTable_) {
    const std::string_view bytes = auxSection_.Read(size);
    // A text that fills its field has no terminator, so the field size caps it. The numbers stand
    // at 14 and 16 in a short record, at 20 and 22 in a long one.
    record = {std::string(bytes.substr(0, std::min(bytes.find('\0'), kAuxTextSize))),
              ReadInt<int16_t>(bytes, size - 4), ReadInt<int16_t>(bytes, size - 2)};
  }
  return auxSection_.Ok();
}

}  // namespace kvw1z
