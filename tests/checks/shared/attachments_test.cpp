/*
 * Checks the attachments of corporations and partnerships through the values that describe them: a
 * row, its linking keyword, the kind in 29501, the path in 29502 and the name in 29503. The first
 * test runs the same cases for both return types, since extension and size are judged alike. The
 * later ones show where the two part, above all in whether rows under different linking keywords
 * are compared. The order of the entered values matters, because New opens the row to which the
 * following values belong.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "checks/t2/chk_t2.h"
#include "checks/t5013/chk_t5013.h"
#include "platform/os/files.h"
#include "sdk/session/attachment_paths.h"
#include "support/check_fixture.h"

namespace kvw1z {
namespace {

// Sparse, so that it takes no room.
template <uintmax_t Size>
void StoreReport() {
  // The size is a template argument because a case takes its setup as a function without
  // parameters. The folder must exist before the file is written, and the file before it can be
  // resized. The ASSERT macros return from the function on failure, so it has to return void.
  const std::string path = StoredAttachmentPath("report.pdf");
  ASSERT_TRUE(MakeFolders(AttachmentFolder()));
  ASSERT_EQ(WriteFile(path, ""), FileStatus::kOk);
  std::filesystem::resize_file(path, Size);
}

// The smallest set that gets a path tested: a linked row whose 29501 is 1. With a 2 there, the
// path a.exe goes unreported.
std::vector<Sent> Attached(const char* path) {
  return {{26370, "2"}, {29500, "1"}, {29501, "1"}, {29502, path}};
}

// clang-format off
TEST(Attachments, AFileHasAnAllowedExtensionAndSize) {
  const Finding forbidden = {582, kError1, At(29502)};
  const Finding tooLarge = {581, kError1, At(29502)};
  // The extension is what follows the last dot of the file name, compared without regard to case:
  // old.files\report has none, as its dot is in the folder. 350 * 1024 * 1024 is 367,001,600
  // bytes, the largest size that passes. 4 GiB is 2 to the power of 32, which would become 0 in a
  // 32-bit size and slip through. A document that is not on disk has no size to report.
  const std::vector<CheckCase> cases = {
    {"a missing document", 2022, Attached("report.pdf"), {}},
    {"a program", 2022, Attached("REPORT.EXE"), {forbidden}},
    {"in 2021", 2021, Attached("REPORT.EXE"), {}},
    {"no extension", 2024, Attached("old.files\\report"), {forbidden}},
    {"the last extension", 2024, Attached("report.exe.pdf"), {}},
    {"the whole extension", 2024, Attached("report.json"), {}},
    {"prg", 2024, Attached("report.prg"), {}},
    {"Ink", 2024, Attached("report.Ink"), {}},
    {"350 MiB", 2024, Attached("report.pdf"), {}, StoreReport<367'001'600>},
    {"a byte more", 2024, Attached("report.pdf"), {tooLarge}, StoreReport<367'001'601>},
    {"4 GiB", 2024, Attached("report.pdf"), {tooLarge}, StoreReport<4'294'967'296>},
    {"a kind without a file", 2024, {{26370, "2"}, {29500, "1"}, {29501, "2"}, {29502, "a.exe"}}, {}},
  };
  ExpectFindings(&ChkT2::CheckAttachments, cases);
  ExpectFindings(&ChkT5013::CheckAttachments, cases);
}

TEST(Attachments, TheRowsOfACorporationNeedTheirLinkAndStatus) {
  // Each linking keyword has its own message and status: 29509 goes with 319 and 56, 29500 with
  // 317 and 40, 29508 with 321 and 54. Without the status a 29501 of 3 is reported, for 29508 at
  // the linking keyword itself and once for each such row. In the first case the codes 5 and 6
  // lack their links, while code 8 asks for none.
  ExpectFindings(&ChkT2::CheckAttachments, {
    {"no links", 2024, {{26370, "5"}, New(26370, "6"), New(26370, "8"), {26570, "1"}},
     {{320, kWarning2, At(26370)}, {318, kWarning2, At(26370, 2)}, {322, kWarning2, At(26570)}}},
    {"29509", 2024, {{26370, "1"}, {29509, "1"}, {29501, "3"}}, {{319, kError1, At(29501)}}},
    {"29500", 2024, {{26370, "2"}, {29500, "1"}, {29501, "3"}}, {{317, kError1, At(29501)}}},
    {"29508", 2024, {{26570, "1"}, {29508, "1"}, {29501, "3"}, New(29501, "3")},
     {{321, kError1, At(29508)}, {321, kError1, At(29508)}}},
    {"a link of code 2", 2024, {{26370, "2"}, {29500, "2"}, {29501, "3"}}, {}},
    {"status 56", 2024, {{26370, "1"}, {29509, "1"}, {29501, "3"}, {"12502(56)", "x"}}, {}},
    {"status 40", 2024, {{26370, "2"}, {29500, "1"}, {29501, "3"}, {"12502(40)", "x"}}, {}},
    {"status 54", 2024, {{26570, "1"}, {29508, "1"}, {29501, "3"}, {"12502(54)", "x"}}, {}},
  });
}

TEST(Attachments, ACorporationComparesWithinOneLinkingKeyword) {
  // A used name counts against the linking keyword that its status belongs to: 61 goes with 29500,
  // 63 with 29509 and 64 with 29508, so the same Doc under 29509 is free. A repeated name brings
  // two findings, one at the later 29503 and one at the first 29502. Names are compared with
  // regard to case.
  ExpectFindings(&ChkT2::CheckAttachments, {
    {"once for each kind", 2024, {{26370, "2"}, {29500, "1"}, {29501, "1"}, {29502, "a.bat"}, New(29501, "1")},
     {{582, kError1, At(29502)}, {582, kError1, At(29502)}}},
    {"a used name", 2024,
     {{"12502(61)", "x"}, {29454, "Doc"}, {26370, "2"}, {29500, "1"}, {29501, "1"}, {29502, "a.pdf"}, {29503, "Doc"}},
     {{598, kWarning2, At(29502)}}},
    {"used by another", 2024,
     {{"12502(61)", "x"}, {29454, "Doc"}, {26370, "1"}, {29509, "1"}, {29501, "1"}, {29502, "a.pdf"}, {29503, "Doc"}},
     {}},
    {"the names of 29509 and 29508", 2024,
     {{"12502(63)", "x"}, {29454, "A"}, {"12502(64)", "x"}, {29454, "B"},
      {26370, "1"}, {29509, "1"}, {29501, "1"}, {29502, "a.pdf"}, {29503, "A"},
      {26570, "1"}, {29508, "1"}, {29501, "1"}, {29502, "b.pdf"}, {29503, "B"}},
     {{598, kWarning2, At(29502)}, {598, kWarning2, At(29502, 2)}}},
    {"repeated", 2024,
     {{26370, "2"}, {29500, "1"}, {29501, "1"}, {29502, "a.pdf"}, {29503, "Doc"}, New(29500, "2"), {29503, "Doc"}},
     {{583, kError1, At(29503, 2)}, {583, kError1, At(29502)}}},
    {"other case", 2024, {{26370, "2"}, {29500, "1"}, {29501, "1"}, {29503, "Doc"}, New(29503, "doc")}, {}},
    {"other keyword", 2024,
     {{26370, "2"}, {29500, "1"}, {29501, "1"}, {29503, "Doc"}, {26570, "1"}, {29508, "1"}, {29501, "1"}, {29503, "Doc"}},
     {}},
    {"no file of that keyword", 2024,
     {{26370, "2"}, {29500, "1"}, {29501, "1"}, {26570, "1"}, {29508, "1"}, {29502, "a.exe"}, {29503, "Doc"},
      New(29503, "Doc")}, {}},
  });
}

TEST(Attachments, APartnershipComparesWithoutRegardToLinks) {
  // Here the path is tested even with a 29501 of 3 and a 29500 of 2, and a 29454 counts as used
  // without any status. A name repeated under 29509 clashes with the one under 29500, and both
  // findings fall on 29503. Two names in sub-rows of one row do not clash.
  ExpectFindings(&ChkT5013::CheckAttachments, {
    {"kind 3, and a used name", 2024,
     {{29454, "Doc"}, {26370, "2"}, {29500, "2"}, {29501, "3"}, {29502, "a.exe"}, {29503, "Doc"}, New(29501, "1")},
     {{582, kError1, At(29502)}, {598, kWarning2, At(29502)}, {317, kError1, At(29501)}}},
    {"status 40", 2024, {{26370, "2"}, {29500, "1"}, {29501, "3"}, {"12502(40)", "x"}}, {}},
    {"repeated", 2024, {{26370, "2"}, {29500, "1"}, {29501, "1"}, {29503, "Doc"}, New(29509, "1"), {29503, "Doc"}},
     {{583, kError1, At(29503, 2)}, {583, kError1, At(29503)}}},
    {"other sub-row", 2024, {{26370, "2"}, {29500, "1"}, {29501, "1"}, {29503, "Doc"}, New(29503, "Doc")}, {}},
  });
}

TEST(Attachments, TheFirstRowOfAPartnershipNeedsItsLinkAndStatus) {
  // 318 is given once, at the first row that lacks its link: in 2018 that is row 1 with code 2, so
  // the 6 behind it stays silent; in 2019 code 1 is passed over and row 2 is reported. The last
  // case reaches a comparison of amounts through the same method.
  ExpectFindings(&ChkT5013::CheckRows26370, {
    {"2018", 2018, {{26370, "2"}, New(26370, "6")}, {{318, kWarning2, At(26370)}}},
    {"2019", 2019, {{26370, "1"}, New(26370, "6")}, {{318, kWarning2, At(26370, 2)}, {139, kWarning2, At(26370, 2)}}},
    {"both given", 2024, {{26370, "2"}, {29500, "1"}, {"12502(40)", "x"}}, {}},
    {"an amount above its limit", 2022, {{28595, "1"}, {28596, "2"}}, {{611, kWarning2, At(28596)}}},
  });
}
// clang-format on

}  // namespace
}  // namespace kvw1z
