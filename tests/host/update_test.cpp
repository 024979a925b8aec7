// The request and the response of an update, and what is left after one that fails.
#include <gmock/gmock.h>

#include "platform/kvwflat/fam_file.h"
#include "platform/os/files.h"
#include "sdk/exports/frame.h"
#include "support/host.h"
#include "support/test_session.h"

namespace kvw1z::host {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Each test starts with client 1 of a T1 family of 2024, whose 1002 holds "old". The order of the
// members counts: data_ refers to the folder that session_ hands out, and client_ is created while
// the session is open.
class UpdateTest : public testing::Test {
 protected:
  UpdateTest() { Store(client_, Kw("1002", "old")); }

  // Null paths are passed on as they are, and the two differ: without a request path the call is
  // refused, while without a response path it runs and writes no response.
  SdkResult UpdateByFile(const char* requestPath, const char* responsePath) const {
    return KVW1Z_UpdateClientInfoUsingRequestFilePath(client_.familyPath.c_str(), "1", requestPath,
                                                      responsePath);
  }
  // The raw bytes are compared before and after a refused update, which also shows a change that
  // no keyword would reveal.
  std::string FamilyFile() const { return ReadFile(client_.familyPath).bytes; }

  TestSession session_{RT_T1, 2024};
  const TempFolder& data_ = session_.DataFolder();
  Client client_ = CreateClient();
};

TEST_F(UpdateTest, TakesEveryFormOfRequest) {
  // The first form has both KW and id, and the text goes to 102, so KW wins over id. The second
  // has ID 0, which is taken for the client named in the call. The third has a bare CLIENT and
  // uses the keyword's name as the tag, in any case: LastName is found again under 102.
  const std::string requests[] = {
      "<R><FAMILIES><FAMILY><CLIENT ID='1'><KEYWORDS><E KW='102' id='103'>0</E></KEYWORDS></CLIENT>"
      "</FAMILY></FAMILIES></R>",
      "<R><FAMILY><CLIENT ID='0'><KEYWORDS><kw id='102'>1</kw></KEYWORDS></CLIENT></FAMILY></R>",
      "<R><CLIENT><KEYWORDS><LastName>2</LastName></KEYWORDS></CLIENT></R>",
  };
  // Each request carries its own index as the text, so that a request without effect shows as the
  // text of the one before it.
  for (size_t i = 0; i < std::size(requests); ++i) {
    EXPECT_EQ(Send(client_, requests[i]), Reply());
    EXPECT_EQ(TextOf(client_, "102"), std::to_string(i));
  }
}

// Only the first client of a request is updated, from its first KEYWORDS and ATTACHMENTS, and the
// response names every other.
TEST_F(UpdateTest, PassesOverFurtherClientsWithAWord) {
  // The text "no" marks what must not be stored. One client has no ID and the other has 2, as the
  // response adds the ID only where there is one.
  const std::string others =
      "<CLIENT><KEYWORDS><LASTNAME>no</LASTNAME></KEYWORDS></CLIENT>"
      "<CLIENT ID='2'><KEYWORDS><LASTNAME>no</LASTNAME></KEYWORDS></CLIENT>";
  const std::string first = "<CLIENT ID='1'><KEYWORDS><LASTNAME>Roy</LASTNAME></KEYWORDS></CLIENT>";
  const std::string secondFamily = "<FAMILY>" + others + "</FAMILY>";
  // The outer level is reported first: FAMILY 2 as a whole, without a word on the clients in it,
  // then the clients beside the first one. Places count from 1 and include the client that was
  // taken, so the others are CLIENT 2 and CLIENT 3.
  EXPECT_EQ(Send(client_, "<R><FAMILIES><FAMILY>" + first + others + "</FAMILY>" + secondFamily +
                              "</FAMILIES></R>"),
            Reply({.errors = {"Passed over FAMILY 2: an update takes one client",
                              "Passed over CLIENT 2: an update takes one client",
                              "Passed over CLIENT 3, ID \"2\": an update takes one client"}}));
  EXPECT_EQ(TextOf(client_, "LASTNAME"), "Roy");
  // The second client has the ID of the call and is passed over all the same: the place in the
  // request decides, not the ID.
  EXPECT_EQ(Send(client_, "<R>" + first + "<CLIENT ID='1'/></R>"),
            Reply({.errors = {"Passed over CLIENT 2, ID \"1\": an update takes one client"}}));
  // The update goes down into the first FAMILIES and FAMILY, past what stands beside them.
  EXPECT_EQ(Send(client_, "<R><FAMILIES>" + others + "<FAMILY>" + first + "</FAMILY></FAMILIES>" +
                              secondFamily + "</R>"),
            Reply({.errors = {"Passed over FAMILY 1: an update takes one client",
                              "Passed over CLIENT 1: an update takes one client",
                              "Passed over CLIENT 2, ID \"2\": an update takes one client"}}));
  EXPECT_EQ(TextOf(client_, "LASTNAME"), "Roy");
  // The first ATTACHMENTS is empty, which is no error in itself, and it still counts as the first.
  EXPECT_EQ(Send(client_,
                 "<CLIENT><KEYWORDS><LASTNAME>Roy</LASTNAME></KEYWORDS><ATTACHMENTS/>"
                 "<KEYWORDS><LASTNAME>no</LASTNAME></KEYWORDS><ATTACHMENTS/></CLIENT>"),
            Reply({.errors = {"Passed over KEYWORDS 2: only the first is taken",
                              "Passed over ATTACHMENTS 2: only the first is taken"}}));
  EXPECT_EQ(TextOf(client_, "LASTNAME"), "Roy");
}

// What a client or its ATTACHMENTS holds besides what an update takes is named, with its place
// among the elements of its tag.
TEST_F(UpdateTest, NamesWhatAClientHoldsBesidesItsParts) {
  // The places count by tag, so NOTES has a 1 and a 2 of its own. KEYWORDS has to be in capitals:
  // in small letters it is an unknown child, and its entry is not read. ATTACHMENTFILE is known in
  // any case, and an empty one gets the line with "bad" for each of its parts, while FILE is
  // passed over.
  const struct {
    const char* name;
    std::string client;
    std::vector<std::string> errors;
  } kCases[] = {
      {"an unknown child",
       "<KEYWORDS><LASTNAME>Roy</LASTNAME></KEYWORDS><NOTES/><NOTES ID='4'/>",
       {"Passed over NOTES 1: a client holds KEYWORDS and ATTACHMENTS",
        "Passed over NOTES 2, ID \"4\": a client holds KEYWORDS and ATTACHMENTS"}},
      {"a part in another case",
       "<KEYWORDS><LASTNAME>Roy</LASTNAME></KEYWORDS><keywords><LASTNAME>no</LASTNAME></keywords>",
       {"Passed over keywords 1: a client holds KEYWORDS and ATTACHMENTS"}},
      {"beside the attachments",
       "<KEYWORDS><LASTNAME>Roy</LASTNAME></KEYWORDS><ATTACHMENTS><attachmentFile/><FILE/>"
       "</ATTACHMENTS>",
       {"Attachment Filename=bad, keyword=bad, Content:bad",
        "Passed over FILE 1: ATTACHMENTS holds ATTACHMENTFILE"}},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(Send(client_, "<CLIENT>" + c.client + "</CLIENT>"), Reply({.errors = c.errors}))
        << c.name;
    // From the second case on, Roy is there already; the check then shows that no passed-over part
    // has put its "no" in place of it.
    EXPECT_EQ(TextOf(client_, "LASTNAME"), "Roy") << c.name;
  }
}

// Each entry that changes nothing says why, and the rest of the request applies. A deletion of
// what is not there leaves the client as the host asked, and needs no word.
TEST_F(UpdateTest, AnEntryThatChangesNothingSaysWhy) {
  // The û in front is the mark and not part of the text: TextOf gives "Ann" at the end of the
  // test.
  Store(client_, Kw("FIRSTNAME", "ûAnn"));
  const struct {
    const char* name;
    std::string entry;
    std::vector<std::string> errors;
  } kCases[] = {
      {"not applicable",
       Kw("8523", "1"),
       {"Passed over KW 8523: it does not apply to this client"}},
      {"marked", Kw("FIRSTNAME", "Anne"), {"Passed over KW FIRSTNAME: the value there is marked"}},
      {"a marked deletion",
       Kw("FIRSTNAME", ""),
       {"Passed over KW FIRSTNAME: the value there is marked"}},
      {"outside the jurisdictions",
       Kw("12686:20", "2"),
       {"Passed over KW 12686:20: its column is outside the return's jurisdictions"}},
      {"nothing to delete", Kw("8523", "") + Kw("12686:20", ""), {}},
  };
  for (const auto& c : kCases) {
    // The entry for 1002 comes behind the one under test and has a new text in each case, so
    // reading it back proves that this request went on after the entry it passed over.
    EXPECT_EQ(Update(client_, c.entry + Kw("1002", c.name)), Reply({.errors = c.errors})) << c.name;
    EXPECT_EQ(TextOf(client_, "1002"), c.name);
  }
  EXPECT_EQ(TextOf(client_, "FIRSTNAME"), "Ann");
  EXPECT_THAT(ValuesOf(client_, "8523"), testing::IsEmpty());
  EXPECT_THAT(ValuesOf(client_, "12686"), testing::IsEmpty());
}

// An error names what the host sent on one line, whatever line ends that held.
TEST_F(UpdateTest, AnErrorTakesOneLine) {
  // The line ends are written as character references, since an XML parser turns a literal line
  // end in an attribute into a space by itself. Each character becomes one space: the single one
  // after 15079 gives two spaces before "in", and the pair after 1002 gives two before x.
  EXPECT_EQ(Send(client_,
                 "<CLIENT><KEYWORDS><KW id='15079&#10;'>1</KW><KW KW='1002&#13;&#10;x'>2</KW>"
                 "</KEYWORDS></CLIENT>"),
            Reply({.errors = {"Could not recognize KW 15079  in import",
                              "Could not recognize KW 1002  x in import"}}));
}

// A deletion that goes through every row of its keyword keeps the marked values in them, and says
// so once.
TEST_F(UpdateTest, ADeletionOfEveryRowNamesTheMarkedValueThatItKeeps) {
  // The first row is unmarked, so the deletion begins, removes 1 and 3, and keeps 2 and 4. The two
  // kept values share one message.
  Store(client_, Insert("13250", "1") + Insert("13250", "û2") + Insert("13250", "3") +
                     Insert("13250", "û4"));
  EXPECT_EQ(Update(client_, Kw("13250", "") + Kw("1002", "after")),
            Reply({.errors = {"Passed over KW 13250: a marked value in another row is kept"}}));
  EXPECT_THAT(TextsOf(client_, "13250"), ElementsAre("2", "4"));
  EXPECT_EQ(TextOf(client_, "1002"), "after");
  // Now the marked 2 is in the first row, and the message is the one for a marked value itself,
  // although an unmarked 5 stands further on.
  Store(client_, Insert("13250", "5"));
  EXPECT_THAT(Update(client_, Kw("13250", "")).errors,
              ElementsAre("Passed over KW 13250: the value there is marked"));
}

// A corporation's entry that its other entries make applicable is taken; a GIFI total line is not
// stored, as it follows from the lines that make it up.
TEST(CorporationUpdate, PassesOverWhatWouldNotBeStoredWithAWord) {
  const TestSession session{RT_T2, 2024};
  const Client client = CreateClient();
  const std::string statement = Kw("YEAR-END", "31-12-2024") + Kw("GIFI", "1") +
                                Kw("GIFI-STATEMENT", "1") + Kw("GIFI-LINE(1060)", "36000");
  EXPECT_EQ(Update(client, statement + Kw("28800", "3") + Kw("GIFI-LINE(2599)", "36000")),
            Reply({.errors = {"Passed over KW 28800: it does not apply to this client",
                              "Passed over KW GIFI-LINE(2599): a GIFI total line follows from the "
                              "other lines"}}));
  EXPECT_THAT(TextsOf(client, "GIFI-LINE"), ElementsAre("36000"));
  EXPECT_THAT(ValuesOf(client, "28800"), testing::IsEmpty());
  // 26570 with code 6 is what makes 28800 apply. Both come in one call, so an entry is judged
  // together with those beside it and not by the client as it was before.
  Store(client, Kw("26570", "6") + Kw("28800", "3"));
  EXPECT_EQ(TextOf(client, "28800"), "3");
}

TEST_F(UpdateTest, TakesEveryPathThatLeadsToTheFamily) {
  // The paths are a bare name, one with another extension, a full one with backslashes and other
  // capitals, and one with slashes and a "." part. Each stores its own path as the text, which is
  // then read through client_, so all four have to lead to the same file.
  for (const std::string& path :
       {std::string("1.p24"), std::string("1.x"), data_.Path() + "\\t1\\2024\\1.P24",
        data_.Path("T1/./2024/1.p24")}) {
    Store({path, "1"}, Kw("1002", path));
    EXPECT_EQ(TextOf(client_, "1002"), path);
  }
  // The digits of the extension choose the year, so 05 leads to the folder of 2005, while "1.x"
  // above stays in the session's 2024. Storing nothing is enough to make the file.
  Store({"1.P05", "1"}, "");
  EXPECT_TRUE(data_.Has("T1/2005/1.p05"));
}

TEST_F(UpdateTest, ARefusedUpdateChangesNothing) {
  const std::string good = UpdateRequest(Kw("1002", "new"));
  const std::string notImported = "Could not import client 1";
  // In the parse error, column 7 is the B of the end tag, counted from 1: a space, the three
  // characters of the start tag and the two that open the end tag come before it. A name without a
  // number, as in name.p24, is looked for as family 0. Where there are two errors, the cause comes
  // first and the client that was not imported second.
  const struct {
    Client client;
    std::string request;
    Reply reply;
  } kCases[] = {
      {client_.InPlan('g'), good, {KVW1Z_E_BAD_PARAM}},
      {client_.InPlan('-'), good, {KVW1Z_E_BAD_PARAM}},
      {client_,
       "<CLIENT>\n <A></B>",
       {KVW1Z_E_REQUEST_PARSE,
        {"Could not parse the request: mismatched tag at line 2, column 7"}}},
      {{"/else/1.p24", "1"},
       good,
       {KVW1Z_E_PATH_MISMATCH, {"Path different from SDK initialization: /else/1.p24"}}},
      {{"name.p24", "1"},
       good,
       {KVW1Z_E_FAMILY_DATA, {"Could not open: " + data_.Path("T1/2024/0.p24")}}},
      {client_, "<R><FAMILY/></R>", {KVW1Z_E_REQUEST_NODE, {notImported}}},
      {client_,
       "<CLIENT ID='42'><KEYWORDS/></CLIENT>",
       {KVW1Z_E_CLIENT_ID_MISMATCH,
        {"ClientID in import XML (42) not same as ClientID in function call (1)", notImported}}},
      {client_,
       "<CLIENT/>",
       {KVW1Z_E_NO_IMPORT_DATA,
        {"No KEYWORDS or ATTACHMENT data in import file for client 1", notImported}}},
      {{client_.familyPath, "9"},
       good,
       {KVW1Z_E_CLIENT_NOT_IN_FAMILY,
        {"Client 9 does not exist in family", "Could not import client 9"}}},
  };
  // The bytes are taken once and compared after the last case, so a change by any of the refused
  // updates fails the test.
  const std::string before = FamilyFile();
  for (const auto& c : kCases) EXPECT_EQ(Send(c.client, c.request), c.reply);
  EXPECT_EQ(FamilyFile(), before);
}

TEST_F(UpdateTest, RunsInTheFrame) {
  char response[100];
  EXPECT_EQ(KVW1Z_UpdateClientInfoUsingRequestBuffer(nullptr, "1", "", response, 100),
            KVW1Z_E_BAD_PARAM);
  EXPECT_EQ(UpdateByFile(nullptr, nullptr), KVW1Z_E_BAD_PARAM);
  // The flag is set by hand to stand for a call that is still running. It has to be cleared before
  // Close and the end of the test, or the calls that follow are refused as busy too.
  g_SdkBusy = true;
  EXPECT_EQ(Update(client_, "").result, KVW1Z_E_BUSY);
  g_SdkBusy = false;
  // After Close the same call that was just refused as busy is refused for want of a session.
  KVW1Z_Close();
  EXPECT_EQ(Update(client_, "").result, KVW1Z_E_NOT_INITIALIZED);
}

TEST_F(UpdateTest, TheFileFormAnswersInAFile) {
  const std::string response = data_.Path("response.xml");
  const std::string request =
      data_.Write("request.xml", UpdateRequest(Kw("1002", "new") + Kw("X", "")));
  // X is not a keyword, yet the update succeeds; without a response file the word about it is
  // simply lost. The same request is sent again below to find that word in the file.
  EXPECT_EQ(UpdateByFile(request.c_str(), nullptr), KVW1Z_S_OK);
  EXPECT_EQ(TextOf(client_, "1002"), "new");
  EXPECT_EQ(UpdateByFile(request.c_str(), response.c_str()), KVW1Z_S_OK);
  EXPECT_THAT(data_.Read("response.xml"), HasSubstr("<ERRMSG>Could not recognize KW X in import<"));
  // A failure to open the request is answered in the response file too, which is overwritten and
  // names the missing file.
  EXPECT_EQ(UpdateByFile("missing.xml", response.c_str()), KVW1Z_E_REQUEST_FILE_OPEN);
  EXPECT_THAT(data_.Read("response.xml"), HasSubstr("missing.xml"));
  EXPECT_EQ(UpdateByFile(data_.Write("empty.xml", "").c_str(), nullptr),
            KVW1Z_E_REQUEST_FILE_LENGTH);
}

TEST_F(UpdateTest, AResponseThatCannotBeWrittenIsReportedButTheDataIsSaved) {
  // Eight bytes cannot hold a response. The update is saved before the response is written, so
  // this result does not mean that nothing was stored.
  char response[8];
  EXPECT_EQ(KVW1Z_UpdateClientInfoUsingRequestBuffer(
                "1.p24", "1", UpdateRequest(Kw("1002", "a")).c_str(), response, sizeof response),
            KVW1Z_E_RESPONSE_WRITE);
  EXPECT_EQ(TextOf(client_, "1002"), "a");
  // The text differs from the one above, so that "b" can come only from the file form.
  const std::string request = data_.Write("request.xml", UpdateRequest(Kw("1002", "b")));
  EXPECT_EQ(UpdateByFile(request.c_str(), "no/folder.xml"), KVW1Z_E_RESPONSE_FILE_OPEN);
  EXPECT_EQ(TextOf(client_, "1002"), "b");
}

TEST_F(UpdateTest, ValuesThatDoNotFitFailTheWholeUpdate) {
  // LASTNAME comes first and would fit by itself. The 200 rows of 200 characters, 40,000 in all,
  // are too much, and they have to take LASTNAME and the attachment down with them.
  std::string entries = Kw("LASTNAME", "Changed");
  for (int i = 0; i < 200; ++i) entries += Insert("12212", std::string(200, 'x'));
  const std::string before = FamilyFile();
  const Reply reply = Update(client_, entries, Attachment("a.pdf", "15048", "TWFu"));
  EXPECT_EQ(reply.result, KVW1Z_E_FAMILY_DATA);
  // The wording of the first error is left open; only the second, with the client's number, is
  // fixed.
  EXPECT_THAT(reply.errors, ElementsAre(testing::_, "Could not import client 1"));
  EXPECT_EQ(FamilyFile(), before);
  // The attachment is a file of its own beside the family, so the unchanged family file alone
  // would not show that it was left behind.
  EXPECT_FALSE(data_.Has("T1/2024/Attachments/1_01.pdf"));
}

TEST_F(UpdateTest, ARecordThatCannotBeReadIsNotOverwritten) {
  {
    // The family itself stays well formed and only its year record is too short to be read. The
    // block ends the life of family before the file is read and written below.
    auto family = CFamFile::OpenForChange(1, 2024);
    family->GetMemberById(1)->WriteRec(kRecYear, 0, "cut");
    ASSERT_EQ(family->Commit(), FlatError::kNone);
  }
  // FamilyFile() is called once, before the loop starts, and gives the file with the cut record.
  // The second round replaces the whole file by text that is no family at all. Both have to be
  // there byte for byte after the refusal.
  for (const std::string& bytes : {FamilyFile(), std::string("damaged")}) {
    data_.Write("T1/2024/1.p24", bytes);
    EXPECT_EQ(Update(client_, Kw("1002", "new")).result, KVW1Z_E_FAMILY_DATA);
    EXPECT_EQ(FamilyFile(), bytes);
  }
}

}  // namespace
}  // namespace kvw1z::host
