// The whole check run of a personal return, through the public calls.
#include <gmock/gmock.h>

#include <filesystem>

#include "sdk/session/attachment_paths.h"
#include "support/host.h"
#include "support/test_session.h"

namespace kvw1z::host {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Province 6 and language 1 are fixed here, so that the three members agree on them unless a test
// sends another. The caller puts what only one member has, such as an address or RELATION, before
// or after these entries.
std::string Person(const char* sin, const char* birthDate, const char* status,
                   const char* code702) {
  return Kw("SIN", sin) + Kw("BIRTHDATE", birthDate) + Kw("STATUS", status) + Kw("702", code702) +
         Kw("PROVINCE", "6") + Kw("LANGUAGE", "1");
}

// Order and repeats are kept, since the tests compare the whole list: ten missing attachments must
// read as ten times 48, not as one.
std::vector<int> MessagesOf(const Client& client) {
  std::vector<int> messages;
  for (const Diagnostic& diagnostic : DiagnosticsOf(client)) messages.push_back(diagnostic.message);
  return messages;
}

// A couple and their child, whose returns are correct.
class T1Checks : public testing::Test {
 protected:
  // The members below are already built when this body runs, so it only fills them. The head alone
  // gets an address; removing its city is what later brings message 723.
  T1Checks() {
    Store(head_, Person("130692544", "14-03-1985", "2", "2") + Kw("STREET", "12 Elm Street") +
                     Kw("1017", "Ottawa") + Kw("MAILING-PROVINCE", "6") +
                     Kw("POSTAL-CODE", "K1A 0B1") + Kw("TELEPHONE", "(613) 555-0142"));
    Store(spouse_, Person("193456787", "02-11-1983", "2", "1"));
    Store(child_, Kw("RELATION", "3") + Person("527000012", "30-06-2015", "1", "1"));
  }

  // The order of these declarations matters. The session must be open before a client is created,
  // and head_ must exist before AddMember takes it for the other two. In the reverse order of
  // destruction, the session goes last.
  const TestSession session_{RT_T1, 2024};
  const Client head_ = CreateClient();
  const Client spouse_ = AddMember(head_, KVW1Z_ROLE_SPS);
  const Client child_ = AddMember(head_, KVW1Z_ROLE_DEP_HH, "Luc");
};

// The amounts fit the rates of 2024: 52000 less the exemption of 3500, at 5.95%, gives 2885.75,
// and 48000 less 3500, at 6.4%, gives 2848. The premiums are 1.66% of 52000, or 863.20, and at the
// lower Quebec rate 1.32% of 48000, or 633.60. A dividend of 1000 grosses up by 38% to 1380. For
// another year these figures have to be worked out again.
TEST_F(T1Checks, ACorrectFamilyGetsNoDiagnostic) {
  Store(head_, Kw("EMPLOYMENT-INCOME", "52000") + Kw("EMPLOYMENT-PROVINCE", "6") +
                   Kw("CPP-CONTRIBUTIONS", "2885.75") + Kw("CPP-PENSIONABLE-EARNINGS", "52000") +
                   Kw("EI-PREMIUMS", "863.20") + Kw("EI-INSURABLE-EARNINGS", "52000") +
                   Kw("SLIP-TYPE", "1") + Kw("ELIGIBLE-DIVIDENDS", "1000") +
                   Kw("ELIGIBLE-DIVIDENDS-TAXABLE", "1380") +
                   Kw("ELIGIBLE-DIVIDENDS-CREDIT", "207.27"));
  Store(spouse_, Kw("EMPLOYMENT-INCOME", "48000") + Kw("EMPLOYMENT-PROVINCE", "1") +
                     Kw("QPP-CONTRIBUTIONS", "2848") + Kw("QPP-PENSIONABLE-EARNINGS", "48000") +
                     Kw("EI-PREMIUMS", "633.60") + Kw("EI-INSURABLE-EARNINGS", "48000") +
                     Kw("QPIP-PREMIUMS", "237.12") + Kw("QPIP-INSURABLE-EARNINGS", "48000"));
  // Read only after both updates, so a message that the spouse's entries raise on another member
  // would show as well.
  for (const Client& member : {head_, spouse_, child_})
    EXPECT_THAT(DiagnosticsOf(member), IsEmpty()) << member.number;
}

// The mark alone deletes the value before the checks run, so that the update that removes the city
// is the one that reports it missing. A character reference reads as the mark itself.
TEST_F(T1Checks, TheMarkAloneDeletesBeforeTheChecks) {
  for (const char* mark : {"û", "&#251;", "&#xFB;"}) {
    // The round before deleted the city, so it is put back; otherwise there would be nothing to
    // delete and 723 would already be there.
    Store(head_, Kw("1017", "Ottawa"));
    EXPECT_FALSE(HasDiagnostic(head_, 723)) << mark;
    // Written out by hand so that the reference stands in the request as it is, to be resolved
    // when the request is read. Decimal 251 and hexadecimal FB are the same character.
    const std::string entry = std::string("<KW id='1017'>") + mark + "</KW>";
    EXPECT_EQ(Send(head_, UpdateRequest(entry)), Reply()) << mark;
    EXPECT_THAT(ValuesOf(head_, "1017"), IsEmpty()) << mark;
    // No second update comes between, so the message can only stem from the run that followed the
    // deletion.
    EXPECT_TRUE(HasDiagnostic(head_, 723)) << mark;
  }
}

// An entry whose stored form is empty deletes as well: the checks, which report a missing
// companion, see what the save keeps.
TEST_F(T1Checks, AnEntryStoredEmptyDeletesBeforeTheChecks) {
  for (const char* text : {"  ", "û gift", " û  gift"}) {
    Store(head_, Kw("SPARE-AMOUNT", "500 gift"));
    EXPECT_FALSE(HasDiagnostic(head_, 1141)) << text;
    Store(head_, Kw("SPARE-AMOUNT", text));
    // The companion goes with its value: "û gift" leaves no row that holds only "gift".
    EXPECT_THAT(ValuesOf(head_, "SPARE-AMOUNT"), IsEmpty()) << text;
    EXPECT_FALSE(HasDiagnostic(head_, 1141)) << text;
  }
}

// Each of these sub-checks finds one thing; list A keeps them in the order of the run.
TEST_F(T1Checks, TheSubChecksRunInTheirOrder) {
  Store(head_, Kw("16048", "4") + Kw("12609", "1") + Kw("17007", "8") + Kw("12690", "01-01-2024") +
                   Kw("13789", "100") + Kw("SLIP-TYPE", "1") + Kw("ELIGIBLE-DIVIDENDS", "1000") +
                   Kw("ELIGIBLE-DIVIDENDS-TAXABLE", "1000") + Kw("13905(3)", "10") +
                   Kw("EMPLOYMENT-INCOME", "52000") + Kw("EMPLOYMENT-PROVINCE", "6") +
                   Kw("CPP-CONTRIBUTIONS", "2000") + Kw("EI-PREMIUMS", "863.20") +
                   Kw("12686", "5") + Kw("12686(2)", "5"));
  // The numbers are not in ascending order, and ElementsAre compares by position. A sub-check that
  // is moved fails here even when it still finds the same thing.
  EXPECT_THAT(MessagesIn('A', head_), ElementsAre(752, 58, 62, 928, 652, 768, 263));
}

TEST_F(T1Checks, TwoSlipsOfOneProvinceAreCheckedApart) {
  const std::string province = Kw("EMPLOYMENT-PROVINCE", "6");
  // The first slip has no CPP-CONTRIBUTIONS and the second no EI-PREMIUMS. Merged by province, the
  // two would fill each other's gap.
  const std::string slips = Kw("EMPLOYMENT-INCOME", "52000") + province +
                            Kw("EI-PREMIUMS", "863.20") + Kw("EMPLOYMENT-INCOME", "30000") +
                            province + Kw("CPP-CONTRIBUTIONS", "1576.75");
  // Sending the same slips again rewrites the two that are stored; it does not make four of them.
  for (const char* time : {"sent", "sent again"}) {
    Store(head_, slips);
    EXPECT_THAT(TextsOf(head_, "EMPLOYMENT-INCOME"), ElementsAre("52000", "30000")) << time;
    EXPECT_THAT(MessagesOf(head_), ElementsAre(68, 70)) << time;
  }
}

TEST_F(T1Checks, ASpouseIsComparedWithTheStoredHead) {
  // The spouse takes the head's SIN, and status 1 against the head's 2. The head itself is not
  // updated, so both messages depend on what was stored for it before.
  Store(spouse_, Kw("SIN", "130692544") + Kw("STATUS", "1"));
  EXPECT_THAT(MessagesOf(spouse_), ElementsAre(182, 215));
}

// A dependant is loaded with the head for a partner; a second spouse has none.
TEST_F(T1Checks, ThePartnerIsThatOfTheRoleAfterTheUpdate) {
  // The stored relationship is 3 until this update, so the role has to come from the entry just
  // sent, not from what was loaded.
  Store(child_, Kw("RELATION", "2"));
  EXPECT_FALSE(HasDiagnostic(child_, 975));
}

TEST_F(T1Checks, WithoutARelationshipTheRunEndsEarly) {
  // The last digit of the SIN is one too high for its check digit. The expected list is complete,
  // so a further message from a later check would fail the test.
  Store(head_, Kw("RELATION", "0") + Kw("1002", "x") + Kw("SIN", "130692545"));
  EXPECT_THAT(MessagesOf(head_), ElementsAre(168, 982));
}

TEST_F(T1Checks, AMinorsMaritalStatusIsReportedOnlyByTheUpdateThatSetsIt) {
  Store(child_, Kw("STATUS", "6"));
  EXPECT_THAT(MessagesOf(child_), ElementsAre(370));
  // An empty update runs the checks again on the stored status 6. The earlier message is not
  // carried over.
  Store(child_, "");
  EXPECT_THAT(MessagesOf(child_), IsEmpty());
}

TEST_F(T1Checks, SomeRulesAreForQuebecOnly) {
  Store(head_, Kw("12157", "x"));
  EXPECT_FALSE(HasDiagnostic(head_, 663));
  // 12157 is not sent again: the checks cover stored entries too, so a change of province alone
  // brings the message.
  Store(head_, Kw("PROVINCE", "1"));
  EXPECT_TRUE(HasDiagnostic(head_, 663));
}

TEST_F(T1Checks, EachRunReportsUpToTenMissingAttachments) {
  std::string attachments;
  // Eleven is one more than the limit, so that the limit shows.
  for (int i = 0; i < 11; ++i) attachments += Attachment("receipt.pdf", "15048", "TWFu");
  Store(head_, "", attachments);
  EXPECT_THAT(MessagesOf(head_), IsEmpty());
  // Only the files go; the return still lists its attachments, and the next run misses them.
  std::filesystem::remove_all(AttachmentFolder());
  Store(head_, "");
  // The parentheses matter: braces would make a vector of the two numbers 10 and 48.
  EXPECT_EQ(MessagesOf(head_), std::vector(10, 48));
}

}  // namespace
}  // namespace kvw1z::host
