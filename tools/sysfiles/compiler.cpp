/*
 * Encodes a parsed dictionary and a message file as the byte sections of system files. A
 * CompiledDictionary does the work that is the same for all years once, in its constructor;
 * SectionsFor then copies the code list sections and adds the keyword section of the year asked
 * for. Messages take a separate path, from the lines of one file straight to one section. In both,
 * equal texts share their bytes through a Pool, and offsets into it are what the records hold.
 */
#include "sysfiles/compiler.h"

#include "keywords/dictionary/code_list_tables.h"
#include "platform/os/ascii.h"
#include "sdk/session/messages.h"

namespace kvw1z::sysfiles {
namespace {

constexpr size_t kTextUnit = 16;
constexpr size_t kCodeEntrySize = 22;
constexpr size_t kCodeListSize = 8;
constexpr size_t kMaxCodesInList = 9999;

std::string CodeEntry(const CodeSource& code, const Place& place, Pool& texts) {
  std::string padded = code.text;
  // At least one zero always follows the text: 15 characters fill one unit of 16 bytes, and 16
  // characters take two. Whole units keep each offset in the pool divisible by 16, so that it can
  // be stored in units in a 16-bit field.
  padded.resize((padded.size() / kTextUnit + 1) * kTextUnit);
  std::string entry(kCodeEntrySize, '\0');
  WriteInt<int32_t>(entry, 0, code.code);
  WriteInt<uint16_t>(entry, 6, texts.Add(padded, place) / kTextUnit);
  WriteInt<uint8_t>(entry, 8, code.text.size() + 1);
  WriteInt<uint8_t>(entry, 9, code.isSingleUse);
  return entry;
}

Sections CodeListSections(const std::map<int, CodeListSource>& lists) {
  std::string directory;
  std::string entries;
  Pool texts("code texts", UINT16_MAX * kTextUnit);
  for (const auto& [listNo, list] : lists) {
    const size_t firstEntry = entries.size() / kCodeEntrySize;
    // The first entry's index and the number of entries are both stored in 16 bits.
    if (list.codes.size() > kMaxCodesInList || firstEntry + list.codes.size() > UINT16_MAX)
      throw SourceError(list.place, "the file has no room for more codes");
    // The directory is indexed by list number, with zeros for the numbers that are not used: list
    // 20 starts at byte 160. This works because the map hands out the lists in rising order, so
    // the resize never cuts off a record.
    directory.resize(listNo * kCodeListSize);
    for (const size_t field :
         {firstEntry, list.codes.size(), size_t{list.isComplete ? kCompleteCodeList : 0},
          size_t(list.defaultCode)})
      AppendInt<uint16_t>(directory, field);
    for (const CodeSource& code : list.codes) entries += CodeEntry(code, list.place, texts);
  }

  std::string header;
  AppendInt<uint16_t>(header, directory.size() / kCodeListSize);
  AppendInt<uint16_t>(header, entries.size() / kCodeEntrySize);
  AppendInt<uint32_t>(header, texts.Bytes().size());
  const std::string emptyTextArea(2, '\0');
  return {{kSectionCodeLists, header + directory},
          {kSectionCodeEntries, entries},
          {kSectionCodeTexts, texts.Bytes() + emptyTextArea}};
}

}  // namespace

CompiledDictionary::CompiledDictionary(const DictionarySource& source)
    : keywords_(source), codeLists_(CodeListSections(source.codeLists)) {}

Sections CompiledDictionary::SectionsFor(int programYear) const {
  Sections sections = codeLists_;
  sections[kSectionKeywords] = keywords_.Bytes(programYear);
  return sections;
}

Sections CompileMessages(const SourceFile& file) {
  Pool texts("message texts", UINT16_MAX, std::string(1, '\0'));  // offset 0 means no text
  std::string offsets;
  for (const Line& line : LinesOf(file)) {
    // Without a blank the whole line is read as the number, and the text comes out empty and is
    // refused below.
    const size_t blank = line.text.find(' ');
    const size_t number = line.Number(line.text.substr(0, blank), 0, kMessageNumberLimit - 1);
    // After message 2 the offsets take 6 bytes. Another 2 gives 4 and is refused; 3 gives 6 and is
    // the next free place.
    if (2 * number < offsets.size()) line.Fail("the numbers must rise from line to line");
    const std::string text = line.OemText(TrimLeft(Slice(line.text, blank)), kMaxMessageLength);
    if (text.empty()) line.Fail("the message has no text");
    // Numbers that were skipped get offset 0.
    offsets.resize(2 * number);
    AppendInt<uint16_t>(offsets, texts.Add(text + '\0', line.place));
  }

  std::string header;
  AppendInt<uint16_t>(header, texts.Bytes().size());
  AppendInt<uint16_t>(header, offsets.size() / 2);
  return {{kSectionMessages, header + texts.Bytes() + offsets}};
}

}  // namespace kvw1z::sysfiles
