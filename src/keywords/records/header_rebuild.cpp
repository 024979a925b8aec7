/*
 * Rebuilds the keyword fields of a permanent header from the store. HeaderFields writes the fields
 * of the return type, then the common ones, and passes on the mark of each to the header and its
 * note and query to the body. For a T1 the order counts: the relationship is worked out from the
 * marital status already in the header, and the role from the finished relationship. The width
 * functions answer from tables that have to name the same fields as the Store methods.
 */
#include "keywords/records/header_rebuild.h"

#include <span>
#include <utility>

#include "keywords/dictionary/dictionary.h"
#include "keywords/records/body_save.h"
#include "keywords/store/client_ctx.h"
#include "keywords/store/queries.h"
#include "platform/kvwflat/header_keywords.h"
#include "platform/os/clock.h"
#include "platform/os/numbers.h"
#include "sdk/session/config_file.h"
#include "sdk/session/session.h"
#include "sdk/text/dates.h"
#include "sdk/text/folding.h"

namespace kvw1z {
namespace {

// Codes of kw::Relationship, and of kw::MaritalStatus.
constexpr int kHead = 1;
constexpr int kCommonLawSpouse = 15;
constexpr Codes kSpouse = {2, kCommonLawSpouse};
constexpr int kMarried = 2;
constexpr int kCommonLaw = 7;

// A head without a spouse has nobody to give way to, nor has a client who is both. Until the head
// or the spouse joins the family file, both numbers are 0, and a member who comes first keeps its
// code.
int CountedRelationship(const KwDataItem& relationship) {
  const ClientCtx& ctx = g_ClientCtx;
  // A head who sends code 2 while `spouseId` is 0 counts as 1. Once there is a spouse, the 2
  // stands, and ChangePlacesFor acts on it.
  const bool alone = ctx.memberId == ctx.headId && ctx.spouseId == 0;
  const bool bothInOne = ctx.headId != 0 && ctx.headId == ctx.spouseId;
  return alone || bothInOne ? kHead : relationship.Number();
}

// With head 10 and spouse 20, code 1 for member 20 leaves 20 as head and 10 as spouse. The second
// case asks for a known head, so that a spouse who comes first is not moved. The first needs no
// such test, since CountedRelationship has already turned the code of a head without a spouse into
// 1.
void ChangePlacesFor(int relationship) {
  ClientCtx& ctx = g_ClientCtx;
  if ((ctx.memberId == ctx.headId && kSpouse.Contains(relationship)) ||
      (ctx.memberId == ctx.spouseId && relationship == kHead && ctx.headId != 0))
    std::swap(ctx.headId, ctx.spouseId);
}

MemberRole RoleOf(const PermRecHeader& header) {
  const int relationship = header.Number(field::Relationship);
  if (relationship == 0) return g_ClientCtx.memberClass;
  if (relationship == kHead) return ROLE_HH;
  if (kSpouse.Contains(relationship)) return ROLE_SPS;
  // The test for 0 matters: in a family without a spouse, a dependant without a link would
  // otherwise match a `spouseId` of 0 and count as the spouse's.
  const bool ofSpouse = header.linkedClientId != 0 && header.linkedClientId == g_ClientCtx.spouseId;
  return ofSpouse ? ROLE_DEP_SPS : ROLE_DEP_HH;
}

// A province that a plan keeps in its own year record must not become that of the return.
bool HeaderTakesProvince() {
  const int kwIndex = FindKeywordIndex(kw::Province);
  return kwIndex > 0 && (g_ClientCtx.plan == 0 || AttrOf(kwIndex).Storage() != StorageClass::kYear);
}

class HeaderFields {
 public:
  HeaderFields(PermRecHeader& header, BodyWriter& body) : header_(header), body_(body) {}

  void StoreT1();
  void StoreT2();
  void StoreT3();
  void StoreCommon();

 private:
  void StoreText(const HeaderField& to, char padding = ' ');
  void StoreCode(const HeaderField& to);
  void StoreYearEnd(int kwNo);
  void StoreRelationship();
  void Store(const HeaderField& to, std::string_view text, char padding = ' ');
  void StoreAnnotations(const KwDataItem& item);

  PermRecHeader& header_;
  BodyWriter& body_;
};

void HeaderFields::StoreT1() {
  // Read before ClearMarks wipes it. A province that is not stored anew keeps its old text, and so
  // must keep its old mark.
  const bool provinceMarked = header_.IsMarked(field::Province);
  header_.ClearMarks();
  for (const HeaderField& to : {field::LastName, field::FirstName, field::Sin, field::BirthDate})
    StoreText(to);
  StoreCode(field::MaritalStatus);
  StoreCode(field::Kw702);
  if (HeaderTakesProvince())
    StoreCode(field::Province);
  else if (provinceMarked)
    header_.Mark(field::Province);
  StoreCode(field::Language);
  StoreRelationship();

  // Taken from the header, not from the store, because StoreRelationship may have changed the code
  // and exchanged head and spouse.
  g_ClientCtx.memberClass = RoleOf(header_);
  header_.roleCode = static_cast<uint8_t>(g_ClientCtx.memberClass);
  header_.SetSummaryFlag(kSummaryKw701,
                         !IsOneOf(header_.Number(field::MaritalStatus), {0, kMarried, kCommonLaw}));
  header_.SetSummaryFlag(kSummaryBit13, false);
}

void HeaderFields::StoreT2() {
  header_.ClearMarks();
  header_.SetNameFlag(kNameInBody, NameIsKeptInBody());
  header_.SetNameFlag(kNameIsKw103, KwHasValue(103));
  // Store looks up mark and notes by the keyword of the field, so with 103 present it is those of
  // 103 that are passed on.
  StoreText(KwHasValue(103) ? field::NameKw103 : field::Name);
  StoreCode(field::Language);
  StoreText(field::BusinessNumber, '\0');
  StoreYearEnd(kw::YearEnd);
}

void HeaderFields::StoreT3() {
  header_.ClearMarks();
  StoreText(field::Name);
  StoreCode(field::Language);
  StoreText(field::TrustProvince, '\0');
  StoreYearEnd(kw::TrustYearEnd);
}

// The load does not bring the user code into the store, so it stays unless the update gives one.
void HeaderFields::StoreCommon() {
  // A user code that is present but empty clears the field, except in the edition named here,
  // where only a real value replaces it.
  if (KwHasValue(kw::UserCode) || (KwExists(kw::UserCode) && !IsFirmEdition(kFenwarrowEdition)))
    Store(field::UserCode, FoldOemUpper(GetKwText(kw::UserCode)));
  StoreCode(field::Kw706);
}

void HeaderFields::StoreText(const HeaderField& to, char padding) {
  Store(to, GetKwText(to.kwNo), padding);
}

void HeaderFields::StoreCode(const HeaderField& to) {
  Store(to, std::to_string(KwNumber(to.kwNo)));
}

void HeaderFields::StoreYearEnd(int kwNo) {
  const KwDataItem* item = KwFirstNode(kwNo);
  if (!item) return;
  const Date date = ParseDateText(item->value);
  // On these returns the field holds the year end instead of a partner: 31 December becomes 12 *
  // 100 + 31 = 1231.
  header_.partnerId = static_cast<int32_t>(int64_t{date.month} * 100 + date.day);
  StoreAnnotations(*item);
}

void HeaderFields::StoreRelationship() {
  const ClientCtx& ctx = g_ClientCtx;
  const KwDataItem* item = KwFirstNode(kw::Relationship);
  int code = item ? CountedRelationship(*item) : 0;
  // The ids are still those from before any exchange of places, so a head who becomes the spouse
  // gets the old spouse as partner, which is right after the exchange too.
  if (kSpouse.Contains(code))
    header_.partnerId = ctx.memberId == ctx.headId ? ctx.spouseId : ctx.headId;
  else if (code != 0 && code != kHead)
    header_.linkedClientId = item->CompanionNumber();
  // With a partner and marital status 7, code 2 becomes 15. Without a partner the code stays as it
  // is.
  if (header_.partnerId != 0 && header_.Number(field::MaritalStatus) == kCommonLaw)
    code = kCommonLawSpouse;
  Store(field::Relationship, std::to_string(code));
  ChangePlacesFor(code);
}

void HeaderFields::Store(const HeaderField& to, std::string_view text, char padding) {
  header_.SetText(to, text, padding);
  const KwDataItem* item = KwFirstNode(to.kwNo);
  // The text has gone in by now, even for a keyword that the store lacks; only marks and notes
  // need an item.
  if (!item) return;
  if (item->IsMarked()) header_.Mark(to);
  StoreAnnotations(*item);
}

void HeaderFields::StoreAnnotations(const KwDataItem& item) {
  // Note 5 of keyword 702 is written as "702 5".
  if (item.noteNo != 0) body_.Append(kCtlHeaderNote, Format("%d %d", item.KwNo(), item.noteNo));
  if (item.questionMark) body_.Append(kCtlHeaderQuery, std::to_string(item.KwNo()));
}

// Counter 1 is passed over, and 0 stays the sign of a member that has never been saved.
int NextSaveCounter(int counter) { return counter < 1 || counter == INT32_MAX ? 2 : counter + 1; }

void Stamp(PermRecHeader& header) {
  header.saveTime = static_cast<int32_t>(EpochSeconds());
  // 0 gives 2, 2 gives 3, and the highest value gives 2 again, so the sum cannot overflow and a
  // saved member does not look new to the load.
  header.saveCounter = NextSaveCounter(header.saveCounter);
  header.dataVersion = static_cast<int16_t>(g_ProgramVersion);
  header.layout = PermRecHeader::kCurrentLayout;
}

// Asked of every value that an update sends, so they are tables, made once.
std::span<const HeaderField> HeaderTextFields() {
  using namespace field;
  static constexpr HeaderField kT1[] = {UserCode, LastName, FirstName, Sin, BirthDate};
  static constexpr HeaderField kT3[] = {UserCode, Name};
  static constexpr HeaderField kOthers[] = {UserCode, Name, NameKw103};
  if (g_ReturnType == RT_T1) return kT1;
  if (g_ReturnType == RT_T3) return kT3;
  return kOthers;
}

std::span<const HeaderField> HeaderCodeFields() {
  using namespace field;
  static constexpr HeaderField kT1[] = {MaritalStatus, Kw702, Language,
                                        Relationship,  Kw706, Province};
  static constexpr HeaderField kOthers[] = {Language, Kw706};
  if (g_ReturnType != RT_T1) return kOthers;
  // Province has to stay last in the table, since it is dropped by shortening the span from 6
  // entries to 5.
  return std::span(kT1).first(std::size(kT1) - (HeaderTakesProvince() ? 0 : 1));
}

std::optional<size_t> WidthIn(std::span<const HeaderField> fields, int kwNo) {
  for (const HeaderField& field : fields)
    if (field.kwNo == kwNo) return field.width;
  return std::nullopt;
}

}  // namespace

std::optional<size_t> HeaderCodeWidth(int kwNo) { return WidthIn(HeaderCodeFields(), kwNo); }

std::optional<size_t> HeaderTextWidth(int kwNo) { return WidthIn(HeaderTextFields(), kwNo); }

void StorePermHeaderKws(PermRecHeader& header, BodyWriter& permBody) {
  // The steps below set at most the link that applies, so one left from an earlier save would
  // survive, for example when a dependant becomes head.
  header.partnerId = header.linkedClientId = 0;
  HeaderFields fields(header, permBody);
  if (g_ReturnType == RT_T1) fields.StoreT1();
  if (IsT2OrT5013()) fields.StoreT2();
  if (g_ReturnType == RT_T3) fields.StoreT3();
  fields.StoreCommon();
  Stamp(header);
}

}  // namespace kvw1z
