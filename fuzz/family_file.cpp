// The sample family's file, damaged, and given to every call that reads one. The input is Edits of
//
//   record2.22   a record of the second member, by its type; it need not have existed
//   member2      all of that member; those beyond the sample's begin as copies of its last
//   content      the file before it gets its checksum
//   file         the file with its checksum
#include "platform/kvwflat/family_image.h"
#include "platform/kvwflat/file_dir.h"
#include "platform/os/crc32.h"
#include "platform/os/numbers.h"
#include "platform/quillixpdf/quillix_pdf.h"
#include "support/edits.h"
#include "support/office.h"

namespace kvw1z::fuzz {
namespace {

// The highest member number that an edit can bring into the file.
constexpr int kMostMembers = 32;
constexpr int kRecordTypes[] = {kRecPermanent,   kRecCalculation, kRecYear,
                                kRecRollForward, kRecFirstPrint,  kRecFirstPrint + 1};

// Takes the member by value, so the sample stays as it is. Edits of single records come before
// encoding, and those of the whole member after it, so the latter can also damage the encoded
// member's own fields.
std::string DamagedMember(CFamMemAllData member, int number, const Edits& edits) {
  // Gives the print record a known start with a tab, a line end and a form feed, for the edits
  // below to damage.
  member.WriteRec(kRecFirstPrint, 0, std::string(kPrintHeaderSize, '\0') + "Form\t1\r\n\fPage 2");
  for (const int type : kRecordTypes)
    member.WriteRec(
        type, 0,
        edits.Apply(Format("record%d.%d", number, type), std::string(member.GetRec(type, 0))));
  std::string bytes;
  member.Encode(bytes);
  // A copy of the last member would otherwise keep that member's number. This comes before the
  // member edits, so they can damage the number too.
  WriteInt<int32_t>(bytes, 0, number);
  return edits.Apply(Format("member%d", number), bytes);
}

// With a sample of two members, a line for member5 gives the members 1, 2 and 5, the last made
// from 2. A line for record5.22 alone adds nothing, since only member lines are looked for.
std::string DamagedFamily(ReturnType type, const Edits& edits) {
  const std::vector<CFamMemAllData> members = DecodeFamily(SampleFamily(type)).value().members;
  const int count = static_cast<int>(members.size());
  std::string bytes = EncodeFamily({type, 1});
  // Cuts the checksum off the encoded empty family, so that members can be appended.
  bytes.resize(bytes.size() - sizeof(uint32_t));
  for (int number = 1; number <= kMostMembers; ++number)
    if (number <= count || edits.Touch(Format("member%d", number)))
      bytes += DamagedMember(members[std::min(number, count) - 1], number, edits);
  bytes = edits.Apply("content", bytes);
  // Computed after the content edits, so such damage gets past the checksum and reaches the
  // decoder. Edits of the file come later and can break the checksum itself.
  AppendInt(bytes, Crc32(bytes));
  return edits.Apply("file", bytes);
}

bool IsSound(std::string_view file) { return static_cast<bool>(DecodeFamily(file)); }

// A file that decodes may be rewritten but must still decode; one that does not must keep its
// exact bytes.
void RequireRespected(const Office& office, const std::string& file) {
  if (IsSound(file))
    Require(IsSound(office.FamilyBytes()), "a sound file stays sound");
  else
    Require(office.FamilyBytes() == file, "a damaged file is never overwritten");
}

// The results of the calls are not looked at, as a damaged file may well be refused. Run compares
// the file's bytes afterwards.
void ReadInEveryWay(const Office& office) {
  const std::string path = office.FamilyPath();
  Call([&](char* response, unsigned size) {
    return KVW1Z_GetFamilyStructureBuffer(path.c_str(), response, size);
  });
  for (const char* client : {"1", "1b", "2", "3"}) office.Read(client);
  Call([&](char*, unsigned) {
    return KVW1Z_PrintClientForms(path.c_str(), "1", "", "1.pdf", "", true);
  });

  char list[40];
  unsigned length = 0;
  int32_t stoppedAt = 0;
  int status = 0;
  GenCalcList(path.c_str(), list, sizeof list, &length, &stoppedAt, &status);
  Require(length <= sizeof list, "the list stays in its buffer");
}

// Gives whether any of the imports took the file.
bool ImportInEveryWay(const Office& office, const std::string& file) {
  const std::string name =
      Format("x1.%c%02d", FamilyFileLetter(office.Type()), office.Year() % 100);
  const std::string year = std::to_string(office.Year());
  const TempFolder& folder = office.Session().CurrentFolder();
  folder.Write(name, file);
  bool taken = false;
  // The |= does not short-circuit, so each mode is tried even after an earlier one took the file.
  for (const char* mode : {"addNoDup", "overwriteMustExist", "add", "overwriteOrAdd"})
    taken |= Call([&](char* response, unsigned size) {
               return KVW1Z_ImportFamilyFile("1", "", "x", year.c_str(), mode, true, "AB", response,
                                             size);
             }).result == KVW1Z_S_OK;
  Require(folder.Read(name) == file, "an import leaves its source as it is");

  // This import may change the file when it succeeds, so the bytes are compared only after a
  // refusal.
  const Reply inPlace = Call([&](char* response, unsigned size) {
    return KVW1Z_ImportFamilyFile2("1", "", "x", year.c_str(), "", true, response, size);
  });
  if (inPlace.result != KVW1Z_S_OK) Require(folder.Read(name) == file, "a refused file stays");
  return taken || inPlace.result == KVW1Z_S_OK;
}

}  // namespace

// Reads come first, while the file must stay the same to the byte. Updates, the next year and the
// imports may each rewrite it, so the damaged file is put back before each further stage.
void Run(const Input& input) {
  const std::string file = DamagedFamily(input.type, Edits(input.lines));
  Office office(input.type, input.year);
  office.PutFamily(file);
  ReadInEveryWay(office);
  Require(office.FamilyBytes() == file, "reading changes nothing");

  for (const char* client : {"1", "2", "3"}) office.Update(client, kChangeNothing);
  RequireRespected(office, file);

  office.PutFamily(file);
  office.OpenNextYear();
  for (const char* client : {"2", "1"}) office.Update(client, kChangeNothing);

  office.PutFamily(file);
  Require(!ImportInEveryWay(office, file) || IsSound(file), "a damaged file is not imported");
  RequireRespected(office, file);
}

Lines NewLines(Dice& dice, const Place&) {
  const int member = dice.Low(1, dice.OneIn(10) ? kMostMembers : 4);
  const std::string record = Format("record%d.%d", member, dice.Pick(kRecordTypes));
  // All six edits are made and one is picked, so a repeated entry is a likelier one. The size
  // bounds the offset: a small one keeps the damage in a header, a large one lets it reach the
  // body.
  return {dice.Pick({
      SomeEdit(dice, Format("record%d.%d", member, kRecPermanent), kPermHeaderSize),
      SomeEdit(dice, Format("record%d.%d", member, kRecPermanent), kPermHeaderSize),
      SomeEdit(dice, record, kYearHeaderSize),
      SomeEdit(dice, record, 400),
      SomeEdit(dice, Format("member%d", member), dice.Pick({8, 8, 1000})),
      SomeEdit(dice, dice.Pick({"content", "content", "file"}), dice.Pick({20, 2000})),
  })};
}

}  // namespace kvw1z::fuzz
