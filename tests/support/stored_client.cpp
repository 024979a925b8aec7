/*
 * Keeps one client in a session on a small dictionary, so that tests can load, change and save its
 * records and then inspect what the family file holds. The constructor enters the client in the
 * database and creates its member record for the year. TryLoad fills the global value store and
 * remembers the loaded member, Put and Dump work on that store, and TrySave writes it back, so a
 * save must follow a load. family_ holds the family open for changes and is released before it is
 * opened again or the session moves to another year.
 */
#include "support/stored_client.h"

#include <gtest/gtest.h>

#include "keywords/dictionary/dictionary.h"
#include "keywords/records/change_marks.h"
#include "keywords/records/member_creation.h"
#include "keywords/store/client_ctx.h"
#include "keywords/store/value_table.h"
#include "platform/kvwflat/kv_db.h"
#include "platform/kvwflat/record_body.h"
#include "platform/os/numbers.h"
#include "sdk/session/session.h"

namespace kvw1z {
namespace {

// TestSession compiles this source into the keyword file of the session. Put and Dump look up
// their keyword numbers in it, so a test that needs another keyword must add it here.
constexpr std::string_view kDictionary = R"(
list 1
  1 "One"
  2 "Two"
  3 "Three"
end
group linked ASSETS
  5101 text
  5102 amount sub-rows
end
102 text load-only
103 text load-only
106 text load-only
107 text load-only
108 date load-only
701 code list=1 year
702 code list=1 load-only
703 code list=1 year
704 code list=1 load-only
705 code list=1 companion=number load-only
706 code list=1 load-only
1002 text permanent
1016 text permanent
1019 text permanent
7001 code list=1 permanent
5001 NOTES text year repeating
5002 text permanent repeating
5003 amount companion=code list=1 year repeating
5004 text year keeps-results
5005 text year repeating links=ASSETS
group year
  5011 text
  5012 amount sub-rows
  5013 text links=ASSETS
  5014 text
end
group year
  12100 code list=1
  12101 date
  14551 code list=1
end
10026 text year repeating
12212 text year
12502 text companion=code list=1 year repeating
12574 code list=1 year
12704 text year repeating
12706 text year
13413 text year
14431 code list=1 year
20010 date year
20030 text permanent
20080 code list=1 year
20120 code list=1 year repeating
20500 code list=1 year
26901 code list=1 year
group year
  26903 code list=1
  26904 amount companion=code list=1 sub-rows
end
27304 code list=1 year
27325 code list=1 year
28763 text year
28765 text year
30003 date year
30009 date year
30069 code year
30010 code list=1 year
30012 text year required=1
30039 code list=1 year
30040 date year
)";

// Each text becomes a string of its own, so the result does not depend on the body, which callers
// take from a temporary record.
Recs RecordsOf(std::string_view body) {
  Recs records;
  for (const KwRecord& record : KwRecordBody(body))
    records.push_back({record.kwNo, std::string(record.text)});
  return records;
}

// The row is read back after it is added, so that it carries the client number the database gave
// it.
KvDbRec_t NewRow(int fileId, MemberRole role) {
  KvDbRec_t row;
  row.fileId = fileId;
  row.role = role;
  return g_pCKvDb->GetKvDbRec(g_pCKvDb->AddClient(row).value()).value();
}

}  // namespace

// The initialisers run in the order of the members' declaration: session_ must come before id_,
// because NewRow needs the database that the session opens.
StoredClient::StoredClient(ReturnType returnType, int taxYear)
    : session_(returnType, taxYear, kDictionary), id_(NewRow(0, ROLE_HH).clientNum) {
  MoveToYear(taxYear);
}

int StoredClient::AddSpouse() {
  family_.reset();
  // The head's number serves as the file number, here as in Open, so the spouse lands in the same
  // family.
  const KvDbRec_t row = NewRow(id_, ROLE_SPS);
  Open();
  EXPECT_EQ(CreateMemberRecord(*family_, row, {.spouseOf = id_}), FlatError::kNone);
  return row.clientNum;
}

// The constructor passes the year the session is already on, so nothing is reopened then. For
// another year the session must move first, because Open takes the year from g_TaxYear.
void StoredClient::MoveToYear(int taxYear) {
  family_.reset();
  if (taxYear != g_TaxYear) session_.Reopen(taxYear);
  Open();
  EXPECT_EQ(CreateMemberRecord(*family_, g_pCKvDb->GetKvDbRec(id_).value(), {}), FlatError::kNone);
}

void StoredClient::Open() {
  // Without this reset the assignment below would open the family a second time while the first
  // one was still held.
  family_.reset();
  family_ = CFamFile::OpenForChange(id_, g_TaxYear).value();
}

// Opens the family itself, so that a failure becomes the outcome "no family". That return leaves
// the store as it was but family_ empty, so no save may follow it.
RecordOutcome StoredClient::TryLoad(int plan, int memberId) {
  family_.reset();
  FlatResult<CFamFile> opened = CFamFile::OpenForChange(id_, g_TaxYear);
  if (!opened) return {"no family"};
  family_ = std::move(*opened);
  // Values and context of an earlier load go first, or they would mix with those of this member.
  KwTableClear();
  ClientCtxReset();
  const LoadResult result = LoadMemberKwData(*family_, Member(memberId), plan);
  // Kept even when the result carries an error, which the caller must check before saving.
  loaded_ = result.member;
  return {result.error};
}

void StoredClient::Load(int plan, int memberId) { EXPECT_EQ(TryLoad(plan, memberId).error, ""); }

// Needs the family_ and loaded_ of an earlier load. The flag is taken from the same diagnostics
// that the save receives, so the two agree.
RecordOutcome StoredClient::TrySave(const Diagnostics& diagnostics) {
  g_ClientCtx.listBEmpty = diagnostics.listB.empty();
  return SaveMemberKwData(*family_, loaded_, diagnostics);
}

void StoredClient::Save(const Diagnostics& diagnostics) {
  EXPECT_EQ(TrySave(diagnostics).error, "");
}

// Loads the family afresh, apart from family_, so changes that were not committed do not show.
CFamFile StoredClient::Stored() const { return CFamFile::Load(id_, g_TaxYear).value(); }

// The bytes are copied because the family they come from is a temporary that ends with this
// statement.
std::string StoredClient::Record(int type, int plan, int memberId) const {
  return std::string(Stored().GetMemberById(Member(memberId))->GetRec(type, plan));
}

PermRecHeader StoredClient::PermHeader(int memberId) const {
  return PermRecHeader::Read(Record(kRecPermanent, 0, memberId));
}

YearRecHeader StoredClient::YearHeader(int plan, int memberId) const {
  return YearRecHeader::Read(Record(kRecYear, plan, memberId));
}

Recs StoredClient::PermBody() const { return RecordsOf(PermRecBody(Record(kRecPermanent))); }

Recs StoredClient::YearBody(int plan) const {
  return RecordsOf(YearRecBody(Record(kRecYear, plan)));
}

// Replaces the family that a load left open. Values already in the store do not change with the
// record, so load again to see these bytes.
void StoredClient::WriteRecord(int type, const std::string& bytes, int plan, int memberId) {
  Open();
  family_->GetMemberById(Member(memberId))->WriteRec(type, plan, bytes);
  EXPECT_EQ(family_->Commit(), FlatError::kNone);
}

// Writes the header alone, with no body after it.
void StoredClient::WritePermHeader(const PermRecHeader& header) {
  WriteRecord(kRecPermanent, std::string(header.Bytes()));
}

void StoredClient::WriteYearBody(const Recs& records, uint32_t status) {
  // The header carries the running program's version, whereas PlantYearRecord takes the version
  // from its caller.
  WriteRecord(kRecYear, YearRecHeader{.dataVersion = g_ProgramVersion, .status = status}.Bytes() +
                            BodyOf(records));
}

// Marks the keyword as changed and gives the value the state kImported. The returned reference
// lets a test alter the stored item further.
KwDataItem& Put(int kwNo, std::string_view value, Place place, std::string_view companion) {
  const KwPos pos{FindKeywordIndex(kwNo), place.row, place.subRow, place.column, place.linkSlot};
  MarkKeywordChanged(pos.kwIndex);
  return KwEdit(KwReplace(KwNewItem(pos, value, companion, ValueState::kImported)));
}

// Keyword 5003 with 100 in row 2, sub-row 1, column 0 and companion 1 gives "5003 2.1:0=100|1";
// without a companion the bar is left out too. Keywords appear in the order asked for.
Texts Dump(std::initializer_list<int> kwNos) {
  Texts texts;
  for (const int kwNo : kwNos)
    for (const KwDataItem& item : ValuesOfIndex(FindKeywordIndex(kwNo)))
      texts.push_back(Format("%d %d.%d:%d=", kwNo, item.row, item.subRow, item.column) +
                      item.value + (item.companion.empty() ? "" : "|" + item.companion));
  return texts;
}

}  // namespace kvw1z
