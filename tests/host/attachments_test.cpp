/*
 * Tests how attachments sent with an update become files in the return's Attachments folder and
 * values of a keyword. Store and Update send entries and attachments for a client, and the tests
 * then look at three things: the reply, the text kept under the keyword and the files on disk. All
 * three must agree, so a refused attachment leaves neither a value nor a changed file. The data
 * folder is a temporary one that belongs to the session.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "support/host.h"
#include "support/test_session.h"

namespace kvw1z::host {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// The order of the members matters: data_ refers to the folder of session_, and client_ is created
// once the session is up. Members are destroyed in reverse, so the client goes before the session.
class AttachmentsTest : public testing::Test {
 protected:
  static std::string InFolder(const std::string& name) { return "T1/2024/Attachments/" + name; }

  TestSession session_{RT_T1, 2024};
  const TempFolder& data_ = session_.DataFolder();
  Client client_ = CreateClient();
};

// The sent name lends only its extension. 1_01.pdf exists already, so the first attachment takes
// 1_02.pdf, while 1_01.é is still free. The line break inside the base64 text is skipped, and TWFu
// decodes to Man. Empty content still makes a file.
TEST_F(AttachmentsTest, ABareNameBecomesTheClientsNextFreeOne) {
  data_.Write(InFolder("1_01.pdf"), "taken");
  Store(client_, "", Attachment("reçu.pdf", "15048", "TW\nFu") + Attachment("b.é", "15048", ""));
  EXPECT_THAT(TextsOf(client_, "15048"), ElementsAre("1_02.pdf", "1_01.é"));
  EXPECT_EQ(data_.Read(InFolder("1_01.pdf")), "taken");
  EXPECT_EQ(data_.Read(InFolder("1_02.pdf")), "Man");
  EXPECT_TRUE(data_.Has(InFolder("1_01.é")));
}

TEST_F(AttachmentsTest, APathIntoTheFolderIsHonoured) {
  const std::string path = data_.Path() + "\\T1\\2024\\Attachments\\slip.pdf";
  // The first content decodes to M and the second to Man. Both use the same path, so the later one
  // replaces the file, and the value keeps the path as it was sent, backslashes included.
  Store(client_, "", Attachment(path, "15048", "TQ=="));
  Store(client_, "", Attachment(path, "12340", "TWFu"));
  EXPECT_EQ(TextOf(client_, "15048"), path);
  EXPECT_EQ(data_.Read(InFolder("slip.pdf")), "Man");
}

TEST_F(AttachmentsTest, NoPathLeadsOutOfTheFolder) {
  const std::string victim = data_.Write("victim", "safe");
  // Attachments2 begins with the name of the real folder, so comparing paths as plain text would
  // let it in. It exists, which rules out a missing folder as the cause of the refusal.
  data_.Write("T1/2024/Attachments2/other", "");
  data_.Write(InFolder("sub/other"), "");
  std::filesystem::create_symlink(victim, data_.Path(InFolder("link")));
  // The target does not exist yet. Writing through this link would create the file new outside the
  // folder, which the check after the loop would notice.
  std::filesystem::create_symlink(data_.Path("new"), data_.Path(InFolder("dangling")));
  std::filesystem::create_directory_symlink(data_.Path(), data_.Path(InFolder("out")));
  std::vector<std::string> names = {victim, "C:victim", "../victim",
                                    data_.Path("T1/2024/Attachments2/new")};
  for (const char* name :
       {"../../../victim", "..\\..\\..\\new", "link", "dangling", "out/new", "..", "sub", ""})
    names.push_back(data_.Path(InFolder(name)));

  // Each name is refused with the same message, whose 3 bytes are the decoded length of TWFu. Some
  // names climb out with dots or links; others name a directory, such as sub or the folder itself.
  for (const std::string& name : names)
    EXPECT_THAT(Update(client_, "", Attachment(name, "15048", "TWFu")).errors,
                ElementsAre(StartsWith("Could not open or write (3 bytes) for attachment ")))
        << name;
  EXPECT_EQ(data_.Read("victim"), "safe");
  EXPECT_FALSE(data_.Has("new"));
  EXPECT_THAT(TextsOf(client_, "15048"), IsEmpty());
}

TEST_F(AttachmentsTest, IncompleteOnesAreReportedAndTheRestIsSaved) {
  // Of the five elements only the last can be saved. The first lacks a name, the second a keyword
  // and content, the third has an unknown keyword, and OTHER is no attachment at all. The reply
  // has one message for each of these four and still reports success.
  const std::string attachments =
      Attachment("", "15048", "") + "<OTHER/>" +
      "<attachmentFile><ATTACHMENTFILENAME>a</ATTACHMENTFILENAME></attachmentFile>" +
      Attachment("a.txt", "NONE", "") + Attachment("a.pdf", "15048", "");
  EXPECT_EQ(Update(client_, "", attachments),
            (Reply{KVW1Z_S_OK,
                   {"Attachment Filename=bad, keyword=15048, Content:OK",
                    "Attachment Filename=a, keyword=bad, Content:bad",
                    "Could not recognize KW NONE for attachment",
                    "Passed over OTHER 1: ATTACHMENTS holds ATTACHMENTFILE"}}));
  EXPECT_THAT(TextsOf(client_, "15048"), ElementsAre("1_01.pdf"));
  EXPECT_FALSE(data_.Has(InFolder("1_01.txt")));
}

// The name would be cut to 259 characters, which leads to another file or loses the extension.
TEST_F(AttachmentsTest, ANameLongerThanItsRoomIsRefused) {
  // 255 letters and the extension make exactly 259 characters, the longest name accepted at the
  // end of the test. One more character is refused, although a bare name would be replaced by a
  // short one anyway.
  const std::string bare = std::string(255, 'n') + ".pdf";
  const std::string path = data_.Path() + "\\T1\\2024\\Attachments\\" + std::string(260, 'p');
  for (const std::string& name : {bare + "x", path}) {
    EXPECT_THAT(Update(client_, "", Attachment(name, "15048", "TWFu")).errors,
                ElementsAre("Did not store KW 15048: its file name is longer than 259 characters"));
    EXPECT_THAT(ValuesOf(client_, "15048"), IsEmpty());
  }
  EXPECT_FALSE(data_.Has(InFolder("1_01.pd")));
  Store(client_, "", Attachment(bare, "15048", "TWFu"));
  EXPECT_THAT(TextsOf(client_, "15048"), ElementsAre("1_01.pdf"));
}

// Content that is not base64 would be decoded in part.
TEST_F(AttachmentsTest, ContentNotBase64WritesNothing) {
  const std::string longName = std::string(255, 'n') + ".pdf";
  // Three ways to be wrong: a length that is no multiple of four, a foreign character inside, and
  // a separator between two valid pieces.
  for (const std::string content : {"TWF", "TW*Fu", "TWFu,TWFu"})
    EXPECT_THAT(Update(client_, "", Attachment("a.pdf", "15048", content)).errors,
                ElementsAre("Did not store KW 15048: the content of \"a.pdf\" is not base64"))
        << content;
  EXPECT_THAT(TextsOf(client_, "15048"), IsEmpty());
  EXPECT_FALSE(data_.Has(InFolder("1_01.pdf")));
  // Blanks and line breaks are no fault: what remains is TWFu and TQ==, or Man followed by M. The
  // refused attempts used up no number, so the file is still 1_01.
  Store(client_, "", Attachment(longName, "15048", " TW Fu\r\n TQ== "));
  EXPECT_EQ(data_.Read(InFolder("1_01.pdf")), "ManM");
}

// A plan keeps the permanent data of its return as it is.
TEST_F(AttachmentsTest, AFileWhoseNameIsRefusedIsNotKept) {
  // The path names an existing file, so a write made before the keyword is looked up would destroy
  // its content.
  const std::string path = data_.Write(InFolder("slip.pdf"), "old");
  Store(client_, Kw("STREET", "12 Elm Street"));
  EXPECT_THAT(Update(client_, "", Attachment(path, "NONE", "TWFu")).errors,
              ElementsAre("Could not recognize KW NONE for attachment"));
  // STREET is known but belongs to the permanent data, so the plan refuses it. Both the return and
  // the plan still read the address stored above.
  EXPECT_THAT(Update(client_.InPlan('b'), "", Attachment("a.pdf", "STREET", "TWFu")).errors,
              ElementsAre("Cannot import permanent data KW STREET in a plan"));
  EXPECT_EQ(data_.Read(InFolder("slip.pdf")), "old");
  EXPECT_FALSE(data_.Has(InFolder("1_01.pdf")));
  EXPECT_EQ(TextOf(client_, "STREET"), "12 Elm Street");
  EXPECT_EQ(TextOf(client_.InPlan('b'), "STREET"), "12 Elm Street");
}

TEST_F(AttachmentsTest, AFailedUpdatePutsAReplacedFileBack) {
  const std::string path = data_.Write(InFolder("slip.pdf"), "old");
  std::string tooMuch;
  // 200 values of 200 characters, 40,000 in all, are more than the update can hold. The attachment
  // itself is valid, so the old content must survive a failure that has nothing to do with the
  // file.
  for (int i = 0; i < 200; ++i) tooMuch += Insert("12212", std::string(200, 'x'));
  EXPECT_EQ(Update(client_, tooMuch, Attachment(path, "15048", "TWFu")).result,
            KVW1Z_E_FAMILY_DATA);
  EXPECT_EQ(data_.Read(InFolder("slip.pdf")), "old");
}

// 29502 is addressed inside an instance of 29500. The attachment names no instance, so it goes to
// the one that the entries of the same update have just opened, and its folder follows the type of
// the return.
TEST(Attachments, OneOfACorporationLandsInTheInstanceSentBeforeIt) {
  const TestSession session(RT_T5013, 2024);
  const Client client = CreateClient();
  Store(client, Kw("26370", "1") + Kw("29500", "1"), Attachment("a.pdf", "29502", "TWFu"));
  EXPECT_EQ(TextOf(client, "29500(1)/29502"), "1_01.pdf");
  EXPECT_EQ(session.DataFolder().Read("T5013/2024/Attachments/1_01.pdf"), "Man");
}

}  // namespace
}  // namespace kvw1z::host
