// Printing stored forms. The PDFs are read back with poppler's tools.
#include <gmock/gmock.h>

#include <cstdlib>

#include "platform/kvwflat/fam_file.h"
#include "platform/kvwflat/file_dir.h"
#include "platform/os/files.h"
#include "sdk/session/session.h"
#include "support/file_faults.h"
#include "support/host.h"
#include "support/test_session.h"

namespace kvw1z::host {
namespace {

using testing::AllOf;
using testing::ContainsRegex;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::Optional;

// A form record is a header of 100 bytes and then its text. The byte at 98 tells whether the chain
// goes on in the next record: 0 here, 1 in ContinuedRec.
std::string LastRec(const std::string& text) { return std::string(100, '\0') + text; }
std::string ContinuedRec(const std::string& text) { return LastRec(text).replace(98, 1, "\1"); }

class Print : public testing::Test {
 protected:
  Print() { Store(client_, ""); }

  // Records get the types 30, 31 and so on in the order given, which is the order of the chain.
  // Plan 0 is the return itself, and plan 8 is the one that InPlan calls h.
  void StoreRecs(const std::vector<std::string>& records, int plan = 0) {
    auto family = CFamFile::OpenForChange(FamilyFileId(client_.familyPath), 2024).value();
    CFamMemAllData& member = *family.Members().front();
    // Clears the plan first, since a test may store several chains in turn.
    member.RemoveCalcResults(plan);
    int type = 30;
    for (const std::string& record : records) member.WriteRec(type++, plan, record);
    ASSERT_EQ(family.Commit(), FlatError::kNone);
  }

  SdkResult PrintAs(const char* name, bool overwrite = true, const char* title = nullptr) {
    return KVW1Z_PrintClientForms(client_.familyPath.c_str(), client_.number.c_str(),
                                  out_.Path().c_str(), name, title, overwrite);
  }

  // With the complaints of the tool, too.
  std::string Output(const std::string& command) {
    // Leaves the file "seen" in the output folder, so a test that lists that folder must do so
    // before it calls this.
    EXPECT_EQ(std::system(("cd '" + out_.Path() + "' && " + command + " >seen 2>&1").c_str()), 0);
    return out_.Read("seen");
  }
  std::string Text() { return Output("pdftotext -layout a.pdf -"); }

  // Declared before client_, so that the session is open when CreateClient runs.
  TestSession session_{RT_T1, 2024};
  TempFolder out_;
  Client client_ = CreateClient();
};

TEST_F(Print, AChainIsJoinedIntoASearchablePdf) {
  // The first record ends inside a word, so "Québec" is found only if the texts are joined with
  // nothing between them. Two form feeds make three pages, and the third record stays out because
  // the second ends the chain.
  StoreRecs({ContinuedRec("B\xE9langer (C\x9Cur) \\ 5 \x80\n\fQu\xE9"), LastRec("bec\n\fEnd"),
             LastRec("left over")});
  ASSERT_EQ(PrintAs("a.pdf", false, "Déclaration d’Anne"), KVW1Z_S_OK);
  EXPECT_THAT(Text(), AllOf(HasSubstr("Bélanger (Cœur) \\ 5 €"), HasSubstr("\fQuébec"),
                            ContainsRegex("Déclaration d’Anne +T1 2024 - page 3 of 3"),
                            Not(HasSubstr("left over")), Not(HasSubstr("Error"))));
  EXPECT_THAT(Output("pdfinfo a.pdf"), ContainsRegex("Title: +Déclaration d’Anne\n"));

  g_Language = LanguageCode::kFrench;
  // The title has a letter that the single-byte text of the records could not hold.
  ASSERT_EQ(PrintAs("a.pdf", true, "Łukasz"), KVW1Z_S_OK);
  EXPECT_THAT(Text(), HasSubstr("page 1 de 3"));
  EXPECT_THAT(Output("pdfinfo a.pdf"), ContainsRegex("Title: +Łukasz\n"));
}

TEST_F(Print, AChainEndsWithItsTenthRecord) {
  // All eleven records say that the chain goes on, and each makes one page, so reading the last
  // would give 11. The form feed at the very end opens no page.
  StoreRecs(std::vector(11, ContinuedRec("form\f")));
  ASSERT_EQ(PrintAs("a.pdf"), KVW1Z_S_OK);
  EXPECT_THAT(Text(), HasSubstr("page 10 of 10"));
}

TEST_F(Print, NothingIsPrintedFromABrokenChain) {
  // The long text and its header make 65536 bytes, one more than 16 bits can count. The last
  // record is shorter than a header, which is reported as a failure to print rather than as bad
  // family data.
  const std::pair<std::vector<std::string>, SdkResult> kCases[] = {
      {{}, KVW1Z_E_FAMILY_DATA},
      {{ContinuedRec("a")}, KVW1Z_E_FAMILY_DATA},
      {{LastRec(std::string(65436, 'a'))}, KVW1Z_E_FAMILY_DATA},
      {{"a cut header"}, KVW1Z_E_PRINT},
  };
  for (const auto& [records, result] : kCases) {
    StoreRecs(records);
    EXPECT_EQ(PrintAs("a.pdf"), result);
    EXPECT_FALSE(out_.Has("a.pdf"));
  }
}

TEST_F(Print, TheClientAndPlanAreChecked) {
  StoreRecs({LastRec("plan H")}, 8);
  // PrintAs goes by client_, which the loop below replaces, so the cases are built from a copy.
  const Client ann = client_;
  const std::pair<Client, SdkResult> kCases[] = {
      {ann.InPlan('h'), KVW1Z_S_OK},
      {ann.InPlan('i'), KVW1Z_E_BAD_PARAM},
      {ann, KVW1Z_E_FAMILY_DATA},
      {{ann.familyPath, "99"}, KVW1Z_E_CLIENT_NOT_IN_FAMILY},
      {{"99.p24", ann.number}, KVW1Z_E_FAMILY_NOT_FOUND},
  };
  for (const auto& [client, result] : kCases) {
    client_ = client;
    EXPECT_EQ(PrintAs("a.pdf"), result) << client.number;
  }
  KVW1Z_Close();
  // client_ still names the missing family of the last case, so this result also shows that the
  // session is checked before the family.
  EXPECT_EQ(PrintAs("a.pdf"), KVW1Z_E_NOT_INITIALIZED);
}

TEST_F(Print, WritesOnlyInTheFolderAndOverwritesOnlyWhenAsked) {
  StoreRecs({LastRec("form")});
  out_.Write("sub/a.pdf", "old");
  const auto print = [&](const char* folder, const char* name, bool overwrite) {
    return KVW1Z_PrintClientForms(client_.familyPath.c_str(), client_.number.c_str(),
                                  out_.Path(folder).c_str(), name, "", overwrite);
  };
  // The cast gives the null the same type as the other names, without which the list has no single
  // element type.
  for (const char* name : {"../b.pdf", "..\\b.pdf", "..", "", static_cast<const char*>(nullptr)})
    EXPECT_EQ(print("sub", name, true), KVW1Z_E_PRINT);
  EXPECT_EQ(print("missing", "a.pdf", true), KVW1Z_E_PRINT);
  EXPECT_EQ(print("sub", "a.pdf", false), KVW1Z_E_PRINT);
  // From "sub", "../b.pdf" would have landed here; nor may the missing folder have been made.
  EXPECT_THAT(ListFolder(out_.Path()), Optional(ElementsAre("sub")));
  EXPECT_EQ(out_.Read("sub/a.pdf"), "old");
  EXPECT_EQ(print("sub\\", "a.pdf", true), KVW1Z_S_OK);
  EXPECT_TRUE(out_.Read("sub/a.pdf").starts_with("%PDF"));
}

TEST_F(Print, AFailedWriteLeavesNoFile) {
  StoreRecs({LastRec("form")});
  // Fails the first write, then the second and so on, until a printing has fewer writes than nth
  // and succeeds.
  for (int nth = 1;; ++nth) {
    const FileFault fault(FaultKind::kShortWrite, nth);
    // Without overwriting, a file left by one failed try would make the next one fail too.
    if (PrintAs("a.pdf", false) == KVW1Z_S_OK) break;
    // A failure that the fault did not cause ends the test here; otherwise the loop would never
    // end.
    ASSERT_TRUE(fault.Struck());
    EXPECT_THAT(ListFolder(out_.Path()), Optional(IsEmpty()));
  }
  EXPECT_THAT(Text(), HasSubstr("form"));
}

}  // namespace
}  // namespace kvw1z::host
