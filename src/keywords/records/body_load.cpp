#include "keywords/records/body_load.h"

#include "keywords/dictionary/code_lists.h"
#include "keywords/dictionary/dictionary.h"
#include "keywords/records/reader/factory.h"
#include "keywords/store/client_ctx.h"
#include "keywords/store/queries.h"
#include "keywords/store/value_table.h"
#include "platform/kvwflat/value_text.h"
#include "platform/kvwkw/body_positions.h"
#include "platform/os/numbers.h"
#include "sdk/session/event_log.h"
#include "sdk/session/session.h"
#include "sdk/text/words.h"

namespace kvw1z {
namespace {

// The records 9991 and 9992 carry what the header has no room for.
void AnnotateHeaderKeyword(const KwRecord& record) {
  const KwDataItem* item = KwFirstNode(ToInt(record.text));
  if (!item) return;
  if (record.kwNo == kCtlHeaderQuery)
    KwEdit(*item).questionMark = true;
  else
    KwEdit(*item).noteNo = ToInt(SkipWord(record.text)) & kNoteNumberBits;
}

bool IsUnlistedReturnStatus(int kwIndex, std::string_view value) {
  return AttrOf(kwIndex).kwNo == kw::ReturnStatus && GetKeywordDisplayType(kwIndex) == kTypeCode &&
         !value.empty() &&
         FormatCodedValue(kw::ReturnStatus, ToInt(value), false).status == CodeStatus::kUnlisted;
}

// The body has the last word on these two, which the header holds as well.
bool ReplacesHeaderValue(const KwPos& pos) {
  return g_ReturnType == RT_T1 &&
         IsOneOf(AttrOf(pos.kwIndex).kwNo, {kw::MaritalStatus, kw::Province});
}

class BodyLoader final : PlacedValues {
 public:
  explicit BodyLoader(int recVersion) : recVersion_(recVersion) {}

  void Load(const KwRecord& record);
  // A linked instance came after the link slots had run out.
  bool LostInstance() const { return lostInstance_; }

 private:
  int MaxRow(int kwIndex) const override { return KwGroupMaxRow(kwIndex); }
  int MaxSubRow(int kwIndex, int row) const override { return KwMaxSubRow(kwIndex, row); }

  bool ContinueName(const KwRecord& record);
  void LoadValue(KwPos pos, std::string_view recordText);
  std::string_view CompanionOf(const ValueText& text, const KwPos& pos) const;

  int recVersion_;
  BodyPositions positions_{g_KwList, *this};
  std::string nameSoFar_;  // while the last record was a piece of the name
  bool outOfSlots_ = false;
  bool lostInstance_ = false;
};

void BodyLoader::Load(const KwRecord& record) {
  if (ContinueName(record)) return;
  if (const std::optional<KwPos> pos = positions_.Next(record.kwNo))
    LoadValue(*pos, record.text);
  else if (record.kwNo == kCtlHeaderQuery || record.kwNo == kCtlHeaderNote)
    AnnotateHeaderKeyword(record);
  else if (record.kwNo == kCtlLinkedStart && outOfSlots_)
    lostInstance_ = true;
}

// The save writes a long name in pieces. Kept as values, they would outlive a change of the name.
// A piece that continues nothing is left out.
bool BodyLoader::ContinueName(const KwRecord& record) {
  if (!IsT2OrT5013()) return false;
  if (!IsOneOf(record.kwNo, {kNamePieceKeywords[1], kNamePieceKeywords[2]})) {
    nameSoFar_ = record.kwNo == kw::Name ? record.text : "";
    return false;
  }
  const KwPos pos = PosOf(kw::Name);
  if (!nameSoFar_.empty() && KwRemoveAt(pos)) LoadValue(pos, nameSoFar_ += record.text);
  return true;
}

void BodyLoader::LoadValue(KwPos pos, std::string_view recordText) {
  const ValueText text = SplitValueText(recordText, GetKeywordDataType(pos.kwIndex) != kTypeNone);
  if (IsUnlistedReturnStatus(pos.kwIndex, text.value)) return;
  const bool replaces = ReplacesHeaderValue(pos);
  if (replaces) pos.row = pos.subRow = 1;

  KwDataItem item = KwNewItem(pos, text.value, CompanionOf(text, pos),
                              text.marked ? ValueState::kMarked : ValueState::kPlain);
  item.noteNo = text.noteNo;
  item.exclMark = text.exclMark;
  item.questionMark = text.questionMark;
  if (AttrOf(pos.kwIndex).Has(kFlagLinking)) {
    positions_.SetLinkSlot(item.linkSlot);
    outOfSlots_ = item.linkSlot == 0 && LinkOf(pos.kwIndex) != nullptr;
  }
  (replaces ? KwReplace : KwInsert)(std::move(item));
}

std::string_view BodyLoader::CompanionOf(const ValueText& text, const KwPos& pos) const {
  const bool holdsCode = GetKeywordDataType(pos.kwIndex) == kTypeCode && pos.column == 0;
  return holdsCode ? CodeCompanionOf(text, recVersion_) : text.companion.value_or("");
}

// The client loads with those records as they were stored, and the next save stores them so.
void LogUnconverted(const std::vector<int>& kws) {
  if (kws.empty()) return;
  std::string list;
  for (const int kw : kws) list.append(list.empty() ? "" : ", ").append(std::to_string(kw));
  WriteEventLog(
      Format("Client %d: the conversion of keyword %s does not fit the record, which is "
             "read as it was stored",
             g_ClientCtx.memberId, list.c_str()));
}

// What the readers carry from one body of the member to the next, which a second reading of a body
// must find as the first one did.
class Carried {
 public:
  void PutBack() const {
    g_T1ReaderKw14567 = kw14567_;
    g_T1YearBase = yearBase_;
    g_T1Once13367 = once13367_;
  }

 private:
  int kw14567_ = g_T1ReaderKw14567;
  int yearBase_ = g_T1YearBase;
  bool once13367_ = g_T1Once13367;
};

std::unique_ptr<KwRdr> Reader(int recVersion, std::string_view body, size_t capacity,
                              const std::vector<int>* codes, const std::vector<int>& refused) {
  std::unique_ptr<KwRdr> reader = CreateKwRdr(recVersion, body, capacity);
  for (const int number : refused) reader->Buckets().Refuse(number);
  if (codes) reader->SetCodeList(*codes);
  reader->PreScan();
  return reader;
}

// The records that went into a bucket that did not fit behind the body are to be read again, as
// they were stored. A refused bucket is never made, so each reading refuses one more, of 80 at
// most.
bool RefuseUnplaced(const KwRdr& reader, std::vector<int>& refused) {
  const size_t before = refused.size();
  for (const int number : reader.UnplacedBuckets())
    if (std::ranges::count(refused, number) == 0) refused.push_back(number);
  return refused.size() != before;
}

}  // namespace

// Each record is in the store before the next one is converted, for the rules that ask the store.
// A second reading starts from the store as the first one found it.
bool ReadKwRecBuffer(int recVersion, std::string_view body, size_t capacity,
                     std::vector<int>* codeList) {
  if (body.empty()) return true;
  const std::vector<int>* codes = codeList != nullptr && g_ReturnType != RT_T1 ? codeList : nullptr;
  KwTableJournal journal;
  const Carried carried;
  std::vector<int> refused;
  for (;;) {
    const std::unique_ptr<KwRdr> reader = Reader(recVersion, body, capacity, codes, refused);
    BodyLoader loader(recVersion);
    while (const std::optional<KwRecord> record = reader->NextRec()) loader.Load(*record);
    if (!RefuseUnplaced(*reader, refused)) {
      if (codes) *codeList = reader->GetCodeList();
      LogUnconverted(reader->UnconvertedKws());
      return !loader.LostInstance();
    }
    journal.Restore();
    carried.PutBack();
  }
}

}  // namespace kvw1z
