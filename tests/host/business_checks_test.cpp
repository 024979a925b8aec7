// The whole check runs of a corporation and of a partnership, through the public calls.
#include <gmock/gmock.h>

#include <string>
#include <tuple>

#include "support/host.h"
#include "support/test_session.h"

namespace kvw1z::host {
namespace {

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::StartsWith;

// Runs whole returns of a corporation and of a partnership through the checks, first correct, then
// with chosen mistakes. The helpers return strings of entries, which File joins into one request
// for a new client; the fixtures open a session for 2024 and then call File. A test changes that
// client with further requests and compares the diagnostics. Entry order matters in these strings,
// because a value belongs to the row opened by the entry before it.
constexpr const char* kPdf = "JVBERi0xLjQKJSVFT0YK";

// The default rows make way for the federal one, Quebec and one more province.
std::string Jurisdictions(const char* businessNumber, const char* quebecNumber) {
  return Kw("JURISDICTION", "") + Kw("JURISDICTION", "1") + Kw("BUSINESS-NUMBER", businessNumber) +
         Kw("20507", "2") + Kw("JURISDICTION", "2") + Kw("JURISDICTION-NUMBER", quebecNumber) +
         Kw("QUEBEC-ENTERPRISE-NUMBER", "1143456789") + Kw("20130", "310000") +
         Kw("JURISDICTION", "5") + Kw("20130", "140000");
}

std::string Address() {
  return Kw("20170", "1") + Kw("20180", "410, rue Saint-Nicolas") + Kw("20190", "Montréal") +
         Kw("20200", "2") + Kw("POSTAL-CODE", "H2Y 2P5") + Kw("TELEPHONE", "(514) 555-0142") +
         Kw("EMAIL", "info@example.com");
}

std::string IncomeAndStatements() {
  return Kw("22050", "84250.75") + Kw("GIFI", "1") + Kw("GIFI-STATEMENT", "1") +
         Kw("GIFI-LINE(1060)", "36000") + Kw("GIFI-LINE(1061)", "1500") +
         Kw("GIFI-LINE(3500)", "34500") + Kw("GIFI-STATEMENT", "3") +
         Kw("GIFI-LINE(8000)", "450000") + Kw("GIFI-LINE(8670)", "8400") +
         Kw("GIFI-STATEMENT", "6") + Kw("27353", "1");
}

std::string AssetClass() { return Kw("CLASS", "8") + Kw("21080", "42000"); }

// A new client, whose whole return of the year and a PDF file come in one request.
Client File(const std::string& identity, int year = 2024) {
  const Client client = CreateClient();
  // Dates follow the year asked for: 2024 gives a YEAR-END of 31-12-2024 and a 12502(40) of
  // 15-04-2025. The caller opens a session for the same year first.
  Store(client,
        identity + Kw("YEAR-END", "31-12-" + std::to_string(year)) + Kw("20290", "15-03-1990") +
            Kw("20500", "1") + Address() + IncomeAndStatements() + AssetClass() +
            Kw("12502(40)", "15-04-" + std::to_string(year + 1)) + Kw("26370", "2") +
            Kw("29500", "1") + Kw("29501", "1") + Kw("ATTACHMENT-NAME", "Financial statements"),
        Attachment("statements.pdf", "ATTACHMENT-PATH", kPdf));
  return client;
}

std::string Corporation() {
  return Kw("NAME", "Meubles Érable inc.") + Kw("20080", "1") + Kw("27087", "1") +
         Kw("28768", "1") + Jurisdictions("123456782RC0001", "1234567892 IC 0001") +
         Kw("28396", "1") + Kw("20530", "3") + Kw("20590", "130692544");
}

std::string Partnership() {
  return Kw("NAME", "Roy & Tremblay") + Jurisdictions("123456782RZ0001", "1234567892 SP 0001") +
         Kw("20530", "1") + Kw("20590", "130692544") + Kw("20530", "2") + Kw("20590", "193456787");
}

class CorporationChecks : public testing::Test {
 protected:
  // Members are initialized in the order of declaration, so the session is open before File
  // creates the client. Swapping the two lines would break that.
  const TestSession session_{RT_T2, 2024};
  const Client client_ = File(Corporation());
};

class PartnershipChecks : public testing::Test {
 protected:
  const TestSession session_{RT_T5013, 2024};
  const Client client_ = File(Partnership());
};

TEST_F(CorporationChecks, ACorrectReturnGetsNoDiagnostic) {
  EXPECT_THAT(DiagnosticsOf(client_), IsEmpty());
  EXPECT_THAT(TextsOf(client_, "JURISDICTION"), ElementsAre("1", "2", "5"));
  EXPECT_THAT(session_.DataFolder().Read("T2/2024/Attachments/1_01.pdf"), StartsWith("%PDF"));
  Store(client_, "");
  EXPECT_THAT(DiagnosticsOf(client_), IsEmpty()) << "once saved and loaded";
}

TEST_F(CorporationChecks, AMistakeIsReportedUntilItIsCorrected) {
  // The number in parentheses is the code of the row, not its position, and it reaches an existing
  // row without sending its head again. The first value differs from the right one in its ninth
  // digit, the second has the SP of a partnership.
  Store(client_, Kw("JURISDICTION(1)/BUSINESS-NUMBER", "123456783RC0001") +
                     Kw("JURISDICTION(2)/JURISDICTION-NUMBER", "1234567892 SP 0001"));
  EXPECT_THAT(MessagesIn('A', client_), ElementsAre(1032));
  EXPECT_THAT(MessagesIn('B', client_), ElementsAre(1119));
  Store(client_, Kw("JURISDICTION(1)/BUSINESS-NUMBER", "123456782RC0001") +
                     Kw("JURISDICTION(2)/JURISDICTION-NUMBER", "1234567892 IC 0001"));
  EXPECT_THAT(DiagnosticsOf(client_), IsEmpty());
}

TEST_F(CorporationChecks, MistakesAreReportedInTheOrderOfTheRun) {
  // Sixteen changes go in at once, and twelve messages in A and four in B come back. ElementsAre
  // compares the sequence too, so moving a check within the run fails here even when the same
  // messages are found. The attachment keeps the bytes of kPdf and changes the file name alone.
  Store(client_,
        Kw("12502(40)", "") + Kw("28518", "1") + Kw("21720", "500000.01") + Kw("22816(10)", "5") +
            Kw("28212", "short") + Kw("26826", "x") + Kw("25100", "1") + Kw("CLASS", "10") +
            Kw("28955", "x") + Kw("28383", "short") + Kw("27087", "") + Kw("EMAIL", "nobody") +
            Kw("20170(1)/20190", "") + Kw("26598", "x") + Kw("1002", "x"),
        Attachment("setup.exe", "29500(1)/ATTACHMENT-PATH", kPdf));
  EXPECT_THAT(MessagesIn('A', client_),
              ElementsAre(99, 1054, 990, 851, 81, 489, 898, 1005, 95, 988, 1160, 139));
  EXPECT_THAT(MessagesIn('B', client_), ElementsAre(982, 1069, 1196, 582));
}

// A missing 27353 calls for a notice, as a missing 26901 does; a partnership is not asked for one.
TEST_F(CorporationChecks, AMissing27353CallsForANotice) {
  Store(client_, Kw("27353", ""));
  EXPECT_THAT(DiagnosticsOf(client_), ElementsAre(AllOf(Field(&Diagnostic::message, 47),
                                                        Field(&Diagnostic::keyword, "KW27353"))));
  Store(client_, Kw("27353", "1"));
  EXPECT_THAT(DiagnosticsOf(client_), IsEmpty());
}

// The rows of Quebec and of code 11 call for an account number.
TEST_F(CorporationChecks, ARowThatCallsForAnAccountNumberHasOne) {
  // The row of code 2 loses its number and the new row of code 11 is sent without one, hence 856
  // twice.
  Store(client_, Kw("JURISDICTION(2)/JURISDICTION-NUMBER", "") + Kw("JURISDICTION", "11") +
                     Kw("20130", "1"));
  EXPECT_THAT(MessagesIn('A', client_), ElementsAre(856, 856));
  EXPECT_THAT(MessagesIn('B', client_), IsEmpty());
  // Each would also accept an empty list; the two messages expected above rule that out.
  EXPECT_THAT(DiagnosticsOf(client_), Each(Field(&Diagnostic::keyword, "JURISDICTION-NUMBER")));
  Store(client_, Kw("JURISDICTION(2)/JURISDICTION-NUMBER", "1234567892 IC 0001") +
                     Kw("JURISDICTION(11)/JURISDICTION-NUMBER", "11"));
  EXPECT_THAT(DiagnosticsOf(client_), IsEmpty());
}

// A number is kept in a row that does not call for one, and in the federal row of an early year,
// which may hold it in place of a business number.
TEST(CorporationNumbers, AreKeptInEveryRow) {
  const TestSession session(RT_T2, 1999);
  const Client client = File(Corporation(), 1999);
  Store(client, Kw("JURISDICTION(1)/BUSINESS-NUMBER", ""));
  Store(client, Kw("JURISDICTION(1)/JURISDICTION-NUMBER", "123456789") +
                    Kw("JURISDICTION(5)/JURISDICTION-NUMBER", "5-1234"));
  EXPECT_THAT(TextsOf(client, "JURISDICTION-NUMBER"),
              ElementsAre("123456789", "1234567892 IC 0001", "5-1234"));
}

TEST_F(CorporationChecks, AnIdentifierIsSavedAsTheChecksRewroteIt) {
  Store(client_, Kw("26070", "1") + Kw("26585", "1234567890tq0001"));
  EXPECT_EQ(TextOf(client_, "26585"), "1234567890TQ0001");
}

// No rule that a year opens or closes takes a correct return for a wrong one. A corporation's
// Quebec account has had its present form since 2003.
TEST(ChecksOfEachYear, FindNothingInACorrectReturn) {
  // The partnership runs for 33 years and the corporation for the 24 from 2003 on, which makes 57
  // returns, each with a session and a client of its own.
  for (int year = 1994; year <= 2026; ++year) {
    for (const auto& [type, firstYear, identity] :
         {std::tuple(RT_T2, 2003, Corporation()), std::tuple(RT_T5013, 1994, Partnership())}) {
      if (year < firstYear) continue;
      // Declared inside the loop so that one year's session ends before the next one opens.
      const TestSession session(type, year);
      EXPECT_THAT(DiagnosticsOf(File(identity, year)), IsEmpty())
          << (type == RT_T2 ? "corporation " : "partnership ") << year;
    }
  }
}

TEST_F(PartnershipChecks, ACorrectReturnGetsNoDiagnostic) {
  EXPECT_THAT(DiagnosticsOf(client_), IsEmpty());
  EXPECT_THAT(TextsOf(client_, "JURISDICTION"), ElementsAre("1", "2", "5"));
  EXPECT_THAT(session_.DataFolder().Read("T5013/2024/Attachments/1_01.pdf"), StartsWith("%PDF"));
  Store(client_, "");
  EXPECT_THAT(DiagnosticsOf(client_), IsEmpty()) << "once saved and loaded";
}

TEST_F(PartnershipChecks, NeitherA27353NorANumberInOtherRowsIsAskedFor) {
  // The same row of code 11 without a number brings a corporation message 856, and the missing
  // 27353 brings it 47.
  Store(client_, Kw("27353", "") + Kw("JURISDICTION", "11") + Kw("20130", "1"));
  EXPECT_THAT(DiagnosticsOf(client_), IsEmpty());
}

TEST_F(PartnershipChecks, TheAccountsOfACorporationAreRefused) {
  Store(client_, Kw("JURISDICTION(1)/BUSINESS-NUMBER", "123456782RC0001") +
                     Kw("JURISDICTION(2)/JURISDICTION-NUMBER", "1234567892 IC 0001"));
  // Both refusals are in A here, while the corporation's wrong Quebec account gave 1119 in B.
  EXPECT_THAT(MessagesIn('A', client_), ElementsAre(1002, 1121));
  EXPECT_THAT(MessagesIn('B', client_), IsEmpty());
}

TEST_F(PartnershipChecks, MistakesAreReportedInTheOrderOfTheRun) {
  Store(client_,
        Kw("12502(40)", "") + Kw("CLASS", "10") + Kw("23312", "1") +
            Kw("JURISDICTION(5)/20130", "") + Kw("28709", "x") + Kw("29343", "x") +
            Kw("EMAIL", "nobody") + Kw("20170(1)/20190", "") + Kw("12478", "x") + Kw("1002", "x"),
        Attachment("setup.exe", "29500(1)/ATTACHMENT-PATH", kPdf));
  EXPECT_THAT(MessagesIn('A', client_), ElementsAre(1179, 1054, 990, 489, 898, 139));
  // Message 851 is in B for a partnership but in A for a corporation, so the two lists cannot be
  // shared between the types.
  EXPECT_THAT(MessagesIn('B', client_), ElementsAre(982, 851, 892, 1191, 582));
}

}  // namespace
}  // namespace kvw1z::host
