#include <gmock/gmock.h>

#include <regex>

#include "kvw1z/kvw1z.h"
#include "platform/kvwflat/fam_file.h"
#include "platform/kvwflat/header_keywords.h"
#include "platform/kvwflat/record_body.h"
#include "support/test_session.h"

namespace kvw1z {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr std::string_view kDictionary = R"(
102    LASTNAME   load-only
103    FIRSTNAME  load-only
107    SIN        sin load-only
108    BIRTHDATE  date load-only
701    STATUS     code load-only
705    RELATION   code companion=code load-only
12833  CODE       permanent
1000   CITY
1001   COUNTRY    code
1002   CREDIT     amount companion=code
1003   NOTE       note
1004   MEMO       note permanent
)";

constexpr char kEverything[] =
    "<REQUEST><CLIENTTEMPLATE><KEYWORDS/><DIAGNOSTICS/></CLIENTTEMPLATE></REQUEST>";

std::string Body(std::initializer_list<KwRecord> records) {
  std::string bytes;
  for (const KwRecord& record : records) bytes += BuildKwRecord(record.kwNo, record.text);
  return bytes;
}

std::string PermRecord(int client, std::string_view firstName, std::string_view relation,
                       std::string_view body = {}) {
  PermRecHeader header = PermRecHeader::Read("");
  header.clientNumber = client;
  header.partnerId = client == 1 ? 0 : 1;
  header.SetText(field::LastName, "C\xF4t\xE9");
  header.SetText(field::FirstName, firstName);
  header.SetText(field::Relationship, relation);
  header.SetText(field::MaritalStatus, "0");
  return std::string(header.Bytes()).append(body);
}

// Family 1 with its head, client 1, and the spouse, client 2.
class ReadXml : public testing::Test {
 protected:
  ReadXml() {
    char number[KVW1Z_CLIENT_NUMBER_SIZE];
    KVW1Z_CreateEmptyFamily(path_, number, "", "");
    KVW1Z_AddSkeletonFamilyMember(path_, KVW1Z_ROLE_SPS, number, "", "");
    Change([](CFamFile& family) {
      family.AddMember({.clientNum = 1, .fileId = 1, .role = ROLE_HH},
                       PermRecord(1, "Luc", "01", Body({{12833, "A-7"}})));
      family.AddMember({.clientNum = 2, .fileId = 1, .role = ROLE_SPS}, PermRecord(2, "", " 2"));
    });
  }

  template <typename Work>
  static void Change(Work work) {
    CFamFile family = CFamFile::OpenForChange(1, 2024).value();
    work(family);
    ASSERT_EQ(family.Commit(), FlatError::kNone);
  }

  static void StoreYear(int plan, std::initializer_list<KwRecord> records) {
    Change([&](CFamFile& family) {
      family.GetMemberById(1)->WriteRec(kRecYear, plan, YearRecHeader().Bytes() + Body(records));
    });
  }

  // Without its indentation, and with single quotes.
  static std::string Compact(const std::string& xml) {
    return std::regex_replace(std::regex_replace(xml, std::regex(">\n *"), ">"), std::regex("\""),
                              "'");
  }

  SdkResult Ask(const char* path, const char* client, const char* request) {
    return KVW1Z_GetClientInfoWithRequestBuffer(path, client, request, response_, sizeof response_);
  }

  std::string Read(const char* client, const char* request = kEverything) {
    EXPECT_EQ(Ask(path_, client, request), KVW1Z_S_OK);
    return Compact(response_);
  }

  TestSession session_{RT_T1, 2024, kDictionary};
  char path_[KVW1Z_FAMILY_PATH_SIZE] = "";
  char response_[4000] = "untouched";
};

TEST_F(ReadXml, ValuesComeWithoutMarkerBytes) {
  StoreYear(0, {{1000, "\xFBLa Ca\xF1on & <Co>\xF1& 4\xF1! "},
                {1001, "256\xF1  Atlantis"},
                {1002, "100 7\xF1  "},
                {9951, "40\xF1? "}});
  const std::string response = Read("1");
  EXPECT_THAT(response, HasSubstr("<KVPRO_EXPORT_RESPONSE><TIMESTART>"));
  EXPECT_THAT(
      response,
      HasSubstr("<YEAR>2024</YEAR><PRODUCT>KVPROT1</PRODUCT>"
                "<FAMILY file='1'><CLIENT ID='1' type='HH'><KEYWORDS>"
                "<KW id='102' name='LASTNAME' row='1' subrow='1'>Côté</KW>"
                "<KW id='103' name='FIRSTNAME' row='1' subrow='1'>Luc</KW>"
                "<KW id='705' name='RELATION' row='1' subrow='1'>1</KW>"
                "<KW id='12833' name='CODE' row='1' subrow='1'>A-7</KW>"
                "<KW id='1000' name='CITY' row='1' subrow='1'>La Cañon &amp; &lt;Co&gt;</KW>"
                "<KW id='1001' name='COUNTRY' row='1' subrow='1'>256 Atlantis</KW>"
                "<KW id='1002' name='CREDIT' row='1' subrow='1' companion='7'>100</KW>"
                "<KW id='1002' name='CREDIT' row='1' subrow='1' column='1'>40</KW>"
                "</KEYWORDS><DIAGNOSTICS/></CLIENT></FAMILY>"));
}

TEST_F(ReadXml, APlanHasItsOwnNotesAndDiagnostics) {
  StoreYear(0, {{1000, "Laval"}, {9995, "22"}});
  StoreYear(3, {{1003, "2 Call"}, {1004, "2 Old"}, {9995, "47"}, {9995, "204 CITY\xF1 2"}});
  Change([](CFamFile& family) {
    CFamMemAllData& member = *family.GetMemberById(1);
    member.GetMemRecParaMgr(kRecPlanNotes, 0).SetPara(1003, 2, {"Of the return"});
    member.GetMemRecParaMgr(kRecPlanNotes, 3).SetPara(1003, 2, {"Call\rback\nsoon"});
    member.GetMemRecParaMgr(kRecPermanentNotes, 0).SetPara(1004, 2, {"Old client"});
  });
  const std::string response = Read("1 c");
  EXPECT_THAT(response, HasSubstr("<CLIENT ID='1' type='HH' plan='C'>"));
  EXPECT_THAT(response, Not(HasSubstr("Laval")));
  EXPECT_THAT(response, HasSubstr(">Call back\nsoon</KW>"));
  EXPECT_THAT(response, HasSubstr(">Old client</KW>"));
  EXPECT_THAT(response, HasSubstr("<DIAGNOSTICS><DIAGNOSTIC list='B' message='47'>This info"));
  EXPECT_THAT(response, HasSubstr("<DIAGNOSTIC list='A' message='204' keyword='CITY'>"
                                  "This is not a valid date.</DIAGNOSTIC></DIAGNOSTICS>"));
}

TEST_F(ReadXml, TheTemplateChoosesNamesAndEchoes) {
  const std::string request =
      "<REQUEST><CLIENTTEMPLATE echo='true'><KEYWORDS type='kwtag'><KW id='firstname' tag='GIVEN'/>"
      "<KW id='SIN' tag='NONE'/><KW id='77'/><KW id='CODE'/></KEYWORDS></CLIENTTEMPLATE></REQUEST>";
  EXPECT_THAT(Read("1", request.c_str()),
              HasSubstr("</PRODUCT>" + request +
                        "<FAMILY file='1'><CLIENT ID='1' type='HH'><KEYWORDS>"
                        "<GIVEN id='103' name='FIRSTNAME' row='1' subrow='1'>Luc</GIVEN>"
                        "<ERRMSG>Could not recognize KW 77 in export</ERRMSG>"
                        "<KW id='12833' name='CODE' row='1' subrow='1'>A-7</KW>"
                        "</KEYWORDS></CLIENT>"));
}

TEST_F(ReadXml, TheFamilyStructureListsEveryMember) {
  ASSERT_EQ(KVW1Z_GetFamilyStructure(path_, "family.xml"), KVW1Z_S_OK);
  ASSERT_EQ(KVW1Z_GetFamilyStructureBuffer("1.p24", response_, sizeof response_), KVW1Z_S_OK);
  for (const std::string& xml : {session_.CurrentFolder().Read("family.xml"), {response_}})
    EXPECT_THAT(Compact(xml),
                HasSubstr(">A-7</CLIENT-CODE></KEYWORDS></CLIENT>"
                          "<CLIENT ID='2' type='SPS'><KEYWORDS>"
                          "<LASTNAME id='102' name='LASTNAME' row='1' subrow='1'>Côté</LASTNAME>"
                          "<RELATION id='705' name='RELATION' row='1' subrow='1' companion='1'>2"
                          "</RELATION></KEYWORDS></CLIENT></FAMILY>"
                          "</KVPRO_EXPORT_FAMILY_RESPONSE>"));
}

// Without a year in its extension, a family is of the session's year. The family structure reads
// the year right after the letter, and client information the first digits.
TEST_F(ReadXml, TheExtensionGivesTheYearOfTheFamily) {
  const TempFolder& data = session_.DataFolder();
  const std::string family = data.Read("T1/2024/1.p24");
  for (const char* copy : {"T1/2024/1.p00", "T1/2024/1.p", "T1/2023/1.p23", "T1/2023/1.px23"})
    data.Write(copy, family);
  const struct {
    const char* path;
    SdkResult clientInfo;
    SdkResult structure;
  } cases[] = {
      {"1.p00", KVW1Z_S_OK, KVW1Z_S_OK},
      {"1.p", KVW1Z_S_OK, KVW1Z_S_OK},
      {"1.p23", KVW1Z_S_OK, KVW1Z_S_OK},
      {"1.px23", KVW1Z_S_OK, KVW1Z_E_FAMILY_NOT_FOUND},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Ask(c.path, "1", kEverything), c.clientInfo) << c.path;
    EXPECT_EQ(KVW1Z_GetFamilyStructureBuffer(c.path, response_, sizeof response_), c.structure)
        << c.path;
  }
}

TEST_F(ReadXml, AFailureLeavesTheResponseAlone) {
  const struct {
    const char* path;
    const char* client;
    const char* request;
    SdkResult result;
  } cases[] = {
      {"9.p24", "1-", "<", KVW1Z_E_FAMILY_NOT_FOUND},
      {"1.p99999999999", "1", kEverything, KVW1Z_E_FAMILY_NOT_FOUND},
      {nullptr, "1", kEverything, KVW1Z_E_BAD_PARAM},
      {path_, nullptr, kEverything, KVW1Z_E_BAD_PARAM},
      {path_, "9 i", "<", KVW1Z_E_BAD_PARAM},
      {path_, "9 h", "<", KVW1Z_E_CLIENT_NOT_IN_FAMILY},
      {path_, "1", nullptr, KVW1Z_E_BAD_PARAM},
      {path_, "1", "<REQUEST>", KVW1Z_E_REQUEST_PARSE},
      {path_, "1", "<CLIENTTEMPLATE/>", KVW1Z_E_REQUEST_NODE},
  };
  for (const auto& c : cases) EXPECT_EQ(Ask(c.path, c.client, c.request), c.result) << &c - cases;

  Change([](CFamFile& family) { family.GetMemberById(2)->WriteRec(kRecPermanent, 0, "cut"); });
  EXPECT_EQ(Ask(path_, "2", kEverything), KVW1Z_E_EXPORT);
  EXPECT_EQ(KVW1Z_GetFamilyStructureBuffer(path_, response_, sizeof response_), KVW1Z_E_EXPORT);
  EXPECT_STREQ(response_, "untouched");

  EXPECT_EQ(KVW1Z_GetClientInfoWithRequestBuffer(path_, "1", kEverything, response_, 50),
            KVW1Z_E_RESPONSE_WRITE);
  KVW1Z_Close();
  EXPECT_EQ(Ask(path_, "1", kEverything), KVW1Z_E_NOT_INITIALIZED);
}

TEST_F(ReadXml, RequestsAndResponsesInFiles) {
  const TempFolder& folder = session_.CurrentFolder();
  folder.Write("all.xml", kEverything);
  folder.Write("empty.xml", "");
  const struct {
    const char* client;
    const char* request;
    const char* response;
    SdkResult result;
  } cases[] = {
      {"9", "missing.xml", "out.xml", KVW1Z_E_REQUEST_FILE_OPEN},
      {"9", nullptr, "out.xml", KVW1Z_E_REQUEST_FILE_OPEN},
      {"9", "empty.xml", "out.xml", KVW1Z_E_REQUEST_FILE_LENGTH},
      {"9", "all.xml", "out.xml", KVW1Z_E_CLIENT_NOT_IN_FAMILY},
      {"1", "all.xml", "missing/out.xml", KVW1Z_E_RESPONSE_FILE_OPEN},
      {"1", "all.xml", nullptr, KVW1Z_E_RESPONSE_FILE_OPEN},
      {"1", "all.xml", "out.xml", KVW1Z_S_OK},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(KVW1Z_GetClientInfoWithRequestFile(path_, c.client, c.request, c.response), c.result);
    EXPECT_EQ(folder.Has("out.xml"), c.result == KVW1Z_S_OK);
  }
  EXPECT_THAT(folder.Read("out.xml"), HasSubstr(">Luc</KW>"));
}

TEST(FamilyStructure, IsForT1Only) {
  const TestSession session(RT_T2, 2024);
  EXPECT_EQ(KVW1Z_GetFamilyStructure("1.c24", "family.xml"), KVW1Z_E_T1_ONLY);
}

}  // namespace
}  // namespace kvw1z
