// The shipped system files, damaged under a good checksum. When the start-up takes them, the sample
// family is read, updated and checked by them. A line that begins with '<' is an entry of that
// update; the others are Edits of
//
//   keyword107   the attributes of that keyword
//   section4     a section; 5 is the message file's
//   content      what the keyword file's checksum covers
#include "keywords/dictionary/code_lists.h"
#include "platform/os/crc32.h"
#include "platform/os/numbers.h"
#include "sdk/exports/frame.h"
#include "support/edits.h"
#include "support/keyword_values.h"
#include "support/office.h"
#include "sysfiles/container.h"

namespace kvw1z::fuzz {
namespace {

// DamagedFile packs these sections and no others, and NewLines picks from them, so a section
// missing here would be neither written nor damaged.
constexpr SysFileSection kSections[] = {kSectionKeywords,    kSectionMessages,  kSectionCodeLists,
                                        kSectionCodeEntries, kSectionCodeTexts, kSectionAuxTable};

// The section holds the offset of its first record at byte 0 and the number of records at byte 12;
// each record begins with its keyword number. At most sizeof(KwAttr) bytes are copied back, so a
// longer result is cut, a shorter one leaves the old tail, and the records behind keep their
// places.
std::string WithDamagedAttributes(std::string section, const Edits& edits) {
  size_t offset = ReadInt<uint32_t>(section, 0);
  for (auto count = ReadInt<uint32_t>(section, 12); count > 0; --count, offset += sizeof(KwAttr)) {
    const std::string part = "keyword" + std::to_string(ReadInt<int16_t>(section, offset));
    if (edits.Touch(part))
      edits.Apply(part, section.substr(offset, sizeof(KwAttr)))
          .copy(&section[offset], sizeof(KwAttr));
  }
  return section;
}

std::string DamagedFile(const std::string& name, const Edits& edits) {
  const SysFileIn file = ShippedFile(name);
  sysfiles::Sections sections;
  for (const SysFileSection number : kSections) {
    std::string bytes(file.Section(number));
    if (number == kSectionKeywords) bytes = WithDamagedAttributes(bytes, edits);
    // Edits of the whole section come after those of single keywords, and work on their result.
    sections[number] = edits.Apply(Format("section%d", number), bytes);
  }
  return sysfiles::PackSysFile(sections);
}

// The file is a tag, a four-byte checksum and the content. The checksum is computed again after
// the edits; otherwise the damage would fail the checksum test and not reach the code behind it.
std::string WithDamagedContent(std::string file, const Edits& edits) {
  const std::string content =
      edits.Apply("content", file.substr(kSysFileTag.size() + sizeof(uint32_t)));
  file = kSysFileTag;
  AppendInt(file, Crc32(content));
  return file + content;
}

void StartOnDamagedFiles(const Office& office, const Edits& edits) {
  // The keyword file may be of another year than the session, up to five years later or four
  // earlier, so the damage must go into the file that this names.
  const int programYear = GetProgramYear(office.Year(), office.Type());
  const std::string keywords = KeywordFileName(office.Type(), programYear, 'E');
  const std::string messages = MessageFileName('E');
  const TempFolder& folder = office.Session().CurrentFolder();
  folder.Write(keywords, WithDamagedContent(DamagedFile(keywords, edits), edits));
  folder.Write(messages, DamagedFile(messages, edits));
  const KVW1Z_Init_t init{office.Session().DataFolder().Path().c_str(), office.Type(),
                          office.Year()};
  // The result is 1 even if the start-up refuses the files; Run asks IsSessionOpen for that.
  Require(KVW1Z_init(&init) == 1, "the start-up does not throw");
}

// Uses the damaged code tables in both directions, from value to text and from text to entry. The
// results are dropped: only a throw or a sanitizer stop counts.
void LookUpEveryCode() {
  for (int kwIndex = 0; kwIndex < g_KwList.Count(); ++kwIndex) {
    const KwAttr& attr = g_KwList.Attr(kwIndex);
    if (attr.codeList == 0) continue;
    FormatCodedValue(attr.kwNo, 1, true);
    LookupCodeListEntry(attr.codeList, {.mode = LookupMode::kByText, .text = "none"});
  }
}

std::string Request(const Lines& lines) {
  std::string request = "<CLIENT><KEYWORDS>";
  for (const std::string& line : lines)
    if (line.starts_with('<')) request += line;
  return request + "</KEYWORDS></CLIENT>";
}

}  // namespace

void Run(const Input& input) {
  // This must come before the office: the first call for a type opens a session of its own, which
  // would take the place of the office's.
  const std::string& family = SampleFamily(input.type);
  const Office office(input.type, input.year);
  office.PutFamily(family);
  StartOnDamagedFiles(office, Edits(input.lines));
  if (!IsSessionOpen()) {
    Require(office.Read("1").result == KVW1Z_E_NOT_INITIALIZED, "no session is half open");
    return;
  }
  LookUpEveryCode();
  office.Read("1");
  office.Update("1", Request(input.lines));
  // Loads and saves once more what the first update left, still under the damaged tables.
  office.Update("1", kChangeNothing);
}

// A keyword's damage shows when it has a value.
Lines NewLines(Dice& dice, const Place& place) {
  // About 5% of the calls damage the content, 32% a section and 63% a keyword.
  if (dice.OneIn(20)) return {SomeEdit(dice, "content", 12)};
  if (dice.OneIn(3))
    return {
        SomeEdit(dice, Format("section%d", dice.Pick(kSections)), dice.Pick({24, 1000, 100'000}))};
  const Recs values = SomeValues(dice, place);
  Lines lines = AsEntries(dice, place, values);
  // The keyword is picked from the values just entered. The entries reach Request by their '<',
  // the edit goes to Edits.
  lines.push_back(SomeEdit(dice, Format("keyword%d", dice.Pick(values).kw), sizeof(KwAttr) - 1));
  return lines;
}

}  // namespace kvw1z::fuzz
