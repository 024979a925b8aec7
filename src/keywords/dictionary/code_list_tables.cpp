/*
 * Reads the code lists from three sections of the keyword file: a directory of lists, the entries,
 * and the texts. A list is a run of entries, and an entry points into the texts by position and
 * length. Reading refuses a list that runs past the entries, so EntriesOf can cut its span without
 * a test of its own.
 */
#include "keywords/dictionary/code_list_tables.h"

#include <algorithm>

#include "platform/kvwkw/sys_file.h"
#include "platform/os/ascii.h"

namespace kvw1z {
namespace {

CodeList ReadList(ByteReader& section) {
  // Four 16-bit fields: first entry, count, flags, default code. Only the last four decimal digits
  // of the count matter, so 20012 means 12 entries.
  const std::string_view record = section.Read(8);
  return {ReadInt<uint16_t>(record, 0), ReadInt<uint16_t>(record, 2) % 10000U,
          ReadInt<uint16_t>(record, 6), (ReadInt<uint16_t>(record, 4) & kCompleteCodeList) != 0};
}

// Before version 5 a code had 16 bits, and an entry 12 bytes in place of 22.
CodeListEntry ReadEntry(ByteReader& section, int version) {
  const int code = version < 5 ? section.Read<uint16_t>() : section.Read<int32_t>();
  // The fields used stand at the same offsets in both forms; the remaining bytes are read only to
  // reach the next entry.
  const std::string_view rest = section.Read(version < 5 ? 10 : 18);
  return {code, ReadInt<uint8_t>(rest, 0), ReadInt<uint16_t>(rest, 2), ReadInt<uint8_t>(rest, 4),
          ReadInt<uint8_t>(rest, 5)};
}

// A text position counts units of this many bytes: position 100 in a version 6 file is byte 800.
size_t TextUnit(int version) {
  if (version <= 3) return 1;
  return version <= 7 ? 8 : 16;
}

bool HoldsTextArea(std::string_view texts, size_t offset) {
  ByteReader section(texts);
  section.Read(offset);
  section.ReadBlob();
  return section.Ok();
}

}  // namespace

CodeList CodeListTables::List(int listNo) const {
  return listNo > 0 && listNo < std::ssize(lists) ? lists[listNo] : CodeList();
}

std::span<const CodeListEntry> CodeListTables::EntriesOf(int listNo) const {
  const CodeList list = List(listNo);
  return std::span(entries).subspan(list.firstEntry, list.entryCount);
}

std::string_view CodeListTables::StoredText(const CodeListEntry& entry) const {
  if (entry.textLen == 0) return {};
  // A textLen of 6 means five characters. Zero has to be caught before the subtraction.
  const size_t length = std::min<size_t>(entry.textLen - 1, kMaxCodeTextLength);
  const std::string_view text = Slice(texts, entry.textPos * TextUnit(version), length);
  return text.substr(0, text.find('\0'));
}

std::optional<CodeListTables> ReadCodeListTables(const SysFileIn& file) {
  CodeListTables tables{.version = file.GetVersion()};
  ByteReader directory(file.Section(kSectionCodeLists));
  tables.lists.resize(directory.Read<uint16_t>());
  tables.entries.resize(directory.Read<uint16_t>());
  const size_t textArea =
      tables.version > 3 ? directory.Read<uint32_t>() : directory.Read<uint16_t>();
  for (CodeList& list : tables.lists) {
    list = ReadList(directory);
    // With 100 entries, a list of 10 may start at 90 but not at 91.
    if (list.firstEntry + list.entryCount > tables.entries.size()) return std::nullopt;
  }

  ByteReader entries(file.Section(kSectionCodeEntries));
  for (CodeListEntry& entry : tables.entries) entry = ReadEntry(entries, tables.version);
  tables.texts = file.Section(kSectionCodeTexts);
  if (!directory.Ok() || !entries.Ok() || !HoldsTextArea(tables.texts, textArea))
    return std::nullopt;
  return tables;
}

}  // namespace kvw1z
