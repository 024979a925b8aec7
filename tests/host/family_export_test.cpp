// Copying family files into an exchange folder.
#include <gmock/gmock.h>

#include <filesystem>

#include "platform/kvwflat/kv_db.h"
#include "platform/kvwflat/xml_node.h"
#include "platform/os/files.h"
#include "support/file_faults.h"
#include "support/host.h"
#include "support/test_session.h"

namespace kvw1z::host {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Optional;

// "1 success (2024 success, 2023 failure (why))": the elements that tell the outcome.
std::string Outline(const FM_XMLNode& parent) {
  // A family element becomes its number, its result and its years in parentheses; an element
  // without a result or message adds just the parentheses, hence "(1 success (2024 success))".
  std::string outline;
  for (const FM_XMLNode& node : parent.Children()) {
    std::string text = node.GetXmlTag() == "ERRMSG" ? node.GetData() : "";
    if (node.HasAttrib("result"))
      text = std::string(node.GetAttrib(node.GetXmlTag() == "YEARFILE" ? "taxYear" : "file")) +
             " " + std::string(node.GetAttrib("result"));
    if (!node.Children().empty()) text += (text.empty() ? "(" : " (") + Outline(node) + ")";
    outline += outline.empty() || text.empty() ? text : ", " + text;
  }
  return outline;
}

using Told = std::pair<SdkResult, std::string>;

class Export : public testing::Test {
 protected:
  // Returns the code of the call together with the outline of the response, so that one comparison
  // covers both. The prefix x makes family 1 of 2024 arrive as x1.p24.
  Told Run(const char* families, const char* years = "2024", const char* mode = "addOnly") {
    const SdkResult result = KVW1Z_ExportFamilyFile(families, folder_.c_str(), "x", years, mode,
                                                    response_, sizeof response_);
    FM_XMLNode root;
    EXPECT_FALSE(root.Load(response_));
    EXPECT_EQ(root.GetXmlTag(), "KVPRO_EXPORT_FILE_RESPONSE");
    return {result, Outline(root)};
  }

  // The export does not look into the files.
  void PutYearFile(const char* name, const char* bytes = "new") {
    session_.DataFolder().Write(std::string("T1/") + name, bytes);
  }

  TestSession session_{RT_T1, 2024};
  TempFolder out_;
  std::string folder_ = out_.Path();
  char response_[8000] = {};
};

TEST_F(Export, TellsOfEveryFamilyAndYear) {
  PutYearFile("2024/1.p24", "this year");
  PutYearFile("2022/1.p22", "earlier");
  // Spaces and commas both separate, and the mode is accepted in capitals too. Family 7 fails in
  // every year asked for, yet the call succeeds since family 1 had something to copy; asked for
  // alone, 7 gives KVW1Z_E_NOTHING_EXPORTED.
  EXPECT_EQ(Run(" 7, 1", "2024,2023 2022", "ADDONLY"),
            Told(KVW1Z_S_OK,
                 "(7 failure (2024 failure (Year file to export does not exists), "
                 "2023 failure (Year file to export does not exists), "
                 "2022 failure (Year file to export does not exists), "
                 "No year file exists in any year specified), "
                 "1 success (2024 success, 2023 failure (Year file to export does not exists), "
                 "2022 success))"));
  EXPECT_THAT(ListFolder(folder_), Optional(ElementsAre("x1.p22", "x1.p24")));
  EXPECT_EQ(out_.Read("x1.p22"), "earlier");
  EXPECT_EQ(Run("7").first, KVW1Z_E_NOTHING_EXPORTED);
}

TEST_F(Export, TheModeDecidesAndARefusalStillCounts) {
  PutYearFile("2024/1.p24");
  // An empty before means that no copy is there, and locked makes the copy read-only; a null
  // refusal means success.
  const struct {
    const char* mode;
    const char* before;
    const char* refusal;
  } kCases[] = {
      {"addOnly", "old", "AddOnly and copy of year file exists"},
      {"addOrOverwrite", "", nullptr},
      {"addOrOverwrite", "old", nullptr},
      {"overwriteOnly", "", "overwriteOnly and copy of year file does not exists"},
      {"overwriteOnly", "old", nullptr},
      {"overwriteOnly", "locked", "Cannot overwrite file. Is file read only?"},
  };
  for (const auto& [mode, before, refusal] : kCases) {
    RemoveFile(out_.Path("x1.p24"));
    if (*before != '\0') out_.Write("x1.p24", before);
    if (std::string_view(before) == "locked")
      std::filesystem::permissions(out_.Path("x1.p24"), std::filesystem::perms::owner_read);
    // A refused copy still gives KVW1Z_S_OK, unlike a missing year file, and the old content must
    // be untouched.
    EXPECT_EQ(Run("1", "2024", mode),
              Told(KVW1Z_S_OK, refusal ? "(1 failure (2024 failure (" + std::string(refusal) + ")))"
                                       : "(1 success (2024 success))"));
    EXPECT_EQ(out_.Read("x1.p24"), refusal ? before : "new") << mode;
  }
}

TEST_F(Export, AWrongArgumentStopsItBeforeAnyCopy) {
  PutYearFile("2024/1.p24");
  // With year files present for 2005 and 2024, an export that wrongly went ahead would leave a
  // copy for the last line of the test to find.
  PutYearFile("2005/1.p05");
  // Years must fall strictly, so 2024 2024 is refused too. A semicolon is no separator: 2024;2023
  // is read as year 0 and falls outside the range. The specific fault comes before the closing
  // message that repeats the whole list.
  const std::pair<std::string, std::string> kYears[] = {
      {"", ""},
      {"2025", "Bad param: year 2025 does not exist in DB. Range is 2005 to 2024., "},
      {"2024;2023", "Bad param: year 0 does not exist in DB. Range is 2005 to 2024., "},
      {"2023,2024", "Bad param: years must be decreasing order, "},
      {"2024 2024", "Bad param: years must be decreasing order, "},
      {"2024 2023 2022 2021 2020 2019 2018 2017 2016 2015 2014 2013 2012 2011 2010",
       "Bad param: too many years, "},
  };
  for (const auto& [years, fault] : kYears)
    EXPECT_EQ(Run("1", years.c_str()),
              Told(KVW1Z_E_BAD_PARAM, fault + "Bad param: years " + years));
  // The years are empty as well, but just the mode is named, so the mode is checked first.
  EXPECT_EQ(Run("1", "", "add"), Told(KVW1Z_E_BAD_PARAM, "Bad param: mode add"));
  EXPECT_EQ(Run(nullptr, nullptr, nullptr).first, KVW1Z_E_BAD_PARAM);
  EXPECT_EQ(Run("1 12;13"),
            Told(KVW1Z_E_BAD_PARAM, "(The fileIds can only have digits and separators)"));
  EXPECT_EQ(Run(" ,"), Told(KVW1Z_E_NOTHING_EXPORTED, "(No families exported)"));
  folder_ = out_.Path("missing");
  EXPECT_EQ(Run("1"), Told(KVW1Z_E_NO_FOLDER, "No exist source folder " + folder_ + "/"));
  EXPECT_THAT(ListFolder(out_.Path()), Optional(IsEmpty()));
}

TEST_F(Export, AStarTakesEachFamilyOfTheDatabaseOnceAndNeedsNoSession) {
  EXPECT_EQ(Run("*"), Told(KVW1Z_E_DATABASE_EMPTY, "(Database is empty)"));
  const Client head = CreateClient();
  Store(head, "");
  // The second client joins the family of the first, so three clients make two families, 1 and 3.
  Store(AddMember(head, KVW1Z_ROLE_SPS), "");
  Store(CreateClient(), "");
  // The star reads the database, which outlives the session; resetting g_pCKvDb is what takes it
  // away.
  KVW1Z_Close();
  EXPECT_EQ(Run("*.*"), Told(KVW1Z_S_OK, "(1 success (2024 success), 3 success (2024 success))"));
  g_pCKvDb.reset();
  EXPECT_EQ(Run("*"), Told(KVW1Z_E_NO_DATABASE, ""));
}

TEST_F(Export, AFolderComesBackAsTheHostGaveIt) {
  PutYearFile("2024/1.p24");
  // overwriteOnly needs a copy to be there already, and the response must name this same path
  // whichever way the folder ends.
  const std::string copy = out_.Write("Échange Ł/x1.p24", "old");
  for (const char* folder : {"Échange Ł", "Échange Ł/", "Échange Ł\\"}) {
    EXPECT_EQ(KVW1Z_ExportFamilyFile("1", (out_.Path() + "/" + folder).c_str(), "x", "2024",
                                     "overwriteOnly", response_, sizeof response_),
              KVW1Z_S_OK);
    EXPECT_THAT(response_, HasSubstr("filename=\"" + copy + "\" result=\"success\""));
  }
}

TEST_F(Export, APrefixMayGoDownButNotOutOfTheFolder) {
  PutYearFile("2024/1.p24");
  ASSERT_TRUE(MakeFolders(out_.Path("a/b")));
  const auto run = [&](const std::string& folder, const std::string& prefix) {
    return KVW1Z_ExportFamilyFile("1", folder.c_str(), prefix.c_str(), "2024", "addOnly", response_,
                                  sizeof response_);
  };
  EXPECT_EQ(run(out_.Path("a"), "../"), KVW1Z_E_BAD_PARAM);
  EXPECT_THAT(response_, HasSubstr("Bad param: prefix ../"));
  EXPECT_FALSE(out_.Has("1.p24"));
  // The prefix is joined straight to the number, so b/.. names the file ..1.p24 inside b and is no
  // step upwards. The .. in the middle of the next path stays within a and is accepted.
  EXPECT_EQ(run(out_.Path("a"), "b/.."), KVW1Z_S_OK);
  EXPECT_EQ(run("", out_.Path("a/b/../b/x")), KVW1Z_S_OK);
  EXPECT_THAT(ListFolder(out_.Path("a/b")), Optional(ElementsAre("..1.p24", "x1.p24")));
}

TEST_F(Export, AShortBufferReplacesTheResultOfACopyThatWasMade) {
  PutYearFile("2024/1.p24");
  // Fifty bytes cannot hold the response. The copy has been made all the same, so this result does
  // not mean that nothing was written; a null folder and prefix put 1.p24 into the current folder.
  EXPECT_EQ(KVW1Z_ExportFamilyFile("1", nullptr, nullptr, "2024", "addOnly", response_, 50),
            KVW1Z_E_RESPONSE_WRITE);
  EXPECT_EQ(session_.CurrentFolder().Read("1.p24"), "new");
}

TEST_F(Export, AFamilyFileIsNotCopiedOverItself) {
  PutYearFile("2024/1.p24");
  // The mode allows overwriting, so the refusal comes from source and target being one file.
  EXPECT_EQ(KVW1Z_ExportFamilyFile("1", session_.DataFolder().Path("T1/2024").c_str(), "", "2024",
                                   "addOrOverwrite", response_, sizeof response_),
            KVW1Z_E_NOTHING_EXPORTED);
  EXPECT_THAT(response_, HasSubstr("Could not copy file"));
}

TEST_F(Export, AFailedCopyLeavesNoFileAndIsNoSuccess) {
  PutYearFile("2024/1.p24");
  for (const FaultKind kind : kSurvivableFaults) {
    // Raising nth moves the fault to a later place in the export, until a run finishes without
    // being struck, which ends the loop.
    for (int nth = 1, struck = 1; struck; ++nth) {
      std::optional<FileFault> fault(std::in_place, kind, nth);
      const SdkResult result = Run("1", "2024", "addOrOverwrite").first;
      struck = fault->Struck();
      // The fault is lifted before the folder is looked at, but after Struck has been asked.
      fault.reset();
      EXPECT_EQ(out_.Read("x1.p24"), result == KVW1Z_S_OK ? "new" : "") << response_;
      RemoveFile(out_.Path("x1.p24"));
      EXPECT_THAT(ListFolder(folder_), Optional(IsEmpty()));
    }
  }
}

}  // namespace
}  // namespace kvw1z::host
