// The rules of the keywords that are not current: they bring the data of earlier years into today's
// keywords.
#include <algorithm>
#include <cstdint>
#include <utility>

#include "keywords/records/reader/groups.h"
#include "keywords/records/reader/rule_table.h"
#include "keywords/records/reader/texts.h"
#include "keywords/records/t1/kw_rdr_t1.h"
#include "keywords/records/t1/moved_rows.h"
#include "keywords/records/t1/old_slips.h"
#include "keywords/records/t1/renumbering.h"
#include "keywords/records/t1/t1_actions.h"
#include "keywords/records/t1/year_tables.h"
#include "keywords/store/client_ctx.h"
#include "platform/kvwflat/value_text.h"
#include "platform/os/ascii.h"
#include "platform/os/numbers.h"

namespace kvw1z {
namespace {

std::string Difference(int64_t a, int64_t b) { return std::to_string(a - b); }

void RememberYearBase(KwRdr& reader) { g_T1YearBase = reader.Current().Value(); }
void RememberYear12636(KwRdrT1& reader) { reader.savedYear12636 = reader.Current().Value(); }
void RememberYear17048(KwRdrT1& reader) { reader.savedYear17048 = reader.Current().Value(); }
void ForgetBucket(KwRdrT1& reader) { reader.bucketSel = 0; }

void AddYearCodeTo13369(KwRdr& reader) {
  const BodyRec rec = reader.Current();
  rec.Rewrite(13369, rec.Text() + ' ' + Difference(g_T1YearBase, 1989));
}

void AddYearCodeTo13351(KwRdr& reader) {
  const BodyRec rec = reader.Current();
  rec.Rewrite(13351, rec.Text() + ' ' + Difference(2004, g_T1YearBase));
}

void AddYearTo14148(KwRdrT1& reader) { AppendCode(reader.savedYear17048, 14148)(reader); }

void Insert13367Once(KwRdr& reader) {
  if (!std::exchange(g_T1Once13367, true)) reader.Current().InsertBefore({{13367, "1"}});
}

Action MoveAmountTo13405(int code) {
  return [code](KwRdr& reader) {
    constexpr size_t kMaxAmount = 36;
    const BodyRec rec = reader.Current();
    rec.Rewrite(13405, WithCodeBehind(FirstWord(rec.Text()).substr(0, kMaxAmount), code));
  };
}

void MoveFivefoldTo13609(KwRdr& reader) {
  reader.Current().Rewrite(13609, FormatFixed(reader.Current().Amount() * 5, 2));
}

// The code counts from 1990, and is read from the last two digits of the date's year.
void MoveYearOfDateTo14246(KwRdr& reader) {
  const BodyRec rec = reader.Current();
  rec.Rewrite(14246, Difference(ToInt(Slice(rec.Text(), 8)), 90));
}

// A bracket for each ten years, from "below 40" to "100 or more".
void MoveAgeBracketTo14097(KwRdr& reader) {
  const BodyRec rec = reader.Current();
  rec.Rewrite(14097, std::to_string(std::clamp(rec.Value() / 10 - 2, 1, 8)));
}

void Split13872(KwRdr& reader) {
  const BodyRec rec = reader.Current();
  rec.InsertBehind({{13506, Difference(std::max(rec.Value(), 1996), 1995)}});
  rec.Rewrite(13552, rec.Companion());
}

void MakeCompanionTextOfCode10(KwRdr& reader) {
  const BodyRec rec = reader.Current();
  const std::string text = rec.Companion().empty() ? "x" : rec.Companion();
  rec.Rewrite(14099, CutAtCompanion(rec.Text()) + ' ' + ComposeCodedText(10, text));
}

// Behind a 13608 the row has a head of another keyword, and needs no instance.
void OpenInstanceOf13572(KwRdrT1& reader) {
  if (reader.bucket7Placed) return;
  if (reader.Current().Value() == 53 && Between(1996, 1997).Contains(reader.taxYear))
    Do({SetText("10"), InsertBehind({{13771, "1"}})})(reader);
  Do({Renumber(13572), OpenInstance()})(reader);
}

void MoveCompanionTo13599(KwRdrT1& reader) {
  if (!reader.bucket7Placed) KeepCompanion(13599)(reader);
}

void MoveAmountTo13759(KwRdr& reader) {
  const BodyRec rec = reader.Current();
  const bool hasCode1 = rec.CompanionCode() == 1;
  rec.Rewrite(13759, FirstWord(rec.Text()));
  if (hasCode1) rec.InsertBefore({{13761, "1"}});
}

// The old record holds a value of the instance that the new one owns.
Action MoveIntoInstanceOf(int ownerKw, std::string ownerText, int kw) {
  return Do({CopyBehind(kw), OpenInstance(), Become(ownerKw, std::move(ownerText))});
}

void MoveRestOfRowTo16422(KwRdr& reader) {
  const NumberMap successors = {{16358, 16423}, {16408, 16424}};
  const Walk rest = Walk::Until(reader.Current(), kCtlGroupEnd);
  Recs row = {{16422, "1"}};
  for (const Rec& rec : rest.Take())
    row.push_back({successors.Find(rec.kw).value_or(rec.kw), rec.text});
  rest.Stop().InsertBehind(TableGroup("251", row));
}

// A rule goes by the old keyword, but finds the record renumbered already.
// clang-format off
const RuleTable<KwRdrT1> kRules = {
    // Keywords that are gone. Some give a year to the records behind them.
    {{12071, 12339}, {}, RememberYearBase},
    {12636, {}, RememberYear12636},
    {17048, {}, RememberYear17048},
    {{10003, 12070, 12071, 12198, 12245, 12339, 12764, 12929, 12969, 14045}, {}, DropWithColumns()},
    {{12636, 14473, 17048}, {}, Delete()},

    // Amounts that take such a year.
    {12072, {}, AddYearCodeTo13369},
    {{12072, 12073, 13861, 15051}, {}, Insert13367Once},
    {13469, {}, AddYearCodeTo13351},
    {13916, {}, AddYearTo14148},

    // Tables by year.
    {12021, {}, RerouteRowOf12021},
    {12033, {}, RerouteRowOf12033},
    {12221, {}, RerouteRowOf12221},
    {{12021, 12033, 12221}, {}, ForgetBucket},
    {{12454, 14148}, {}, RerouteColumnsTo14590},
    {{12016, 12021, 12022, 12023, 12033, 12034, 12038, 12222, 12454, 12595, 12648, 14148}, {},
     DropWithColumns()},
    {12058, {}, ChooseBucketBy12058},
    {{12058, 12060}, {}, Delete()},
    {12061, {}, Reroute12061},

    // Rows that are linked instances now.
    {12860, {}, OpenInstanceOf13572},
    {12861, {}, MoveCompanionTo13599},
    {{12866, 12890, 13580, 13581}, {.years = Between(1996, 1997)}, MoveAmountTo13759},
    {12875, {}, KeepCompanion(13341)},
    {13233, {}, Do({Renumber(13600), OpenInstance()})},
    {13438, {}, PlaceRowBehind13608},
    {13517, {}, AppendCode(2, 13897)},
    {13518, {}, MoveIntoInstanceOf(13897, "0.00 2", 14095)},
    {13808, {}, MoveIntoInstanceOf(13897, "0.00 1", 14095)},
    {13866, {}, MoveIntoInstanceOf(13999, "3", 13997)},

    // The name of a person, and what goes into its instance.
    {12003, {}, MoveToBucket(kPersonNameBucket)},
    {{1040, 1041, 1043, 1045, 6002, 7015, 12270, 12271, 12272, 12274, 12301, 12411, 12520, 12738,
      12740, 12741, 12743, 12744, 12783, 12954, 13234, 13403, 13418, 13440, 13446}, {},
     MoveToBucket(kPersonBucket)},

    // Amounts for the rows of 13404: bucket 1 is the member's, and 2 the partner's.
    {{13101, 13490}, {}, MoveAmountTo13405(3)},
    {{13137, 13491}, {}, MoveAmountTo13405(4)},
    {{12337, 12646, 12927, 13101, 13137, 13164, 13469}, {}, MoveToBucket(1)},
    {{12569, 12916, 12924, 13429, 13479}, {}, MoveToBucket(1, Merge::kByCode)},
    {{13490, 13491}, {}, MoveToBucket(2)},

    // Other values that have gone to another keyword.
    {12193, {}, MoveFivefoldTo13609},
    {12413, {}, AppendCode(7, 14137)},
    {12414, {}, AppendCode(1, 14137)},
    {12852, {}, AppendCode(5, 14137)},
    {12965, {}, AppendCode(6, 14137)},
    {12560, {}, AppendCode(5, 12561)},
    {12561, {.companion = {4, 7, 10, 11}}, Renumber(14220)},
    {12561, {.otherwise = true}, Renumber(14221)},
    {12685, {}, MoveYearOfDateTo14246},
    {12746, {}, SetCompanion(12, 12731)},
    {13317, {}, Renumber(13327)},
    {13503, {}, MoveAgeBracketTo14097},
    {13522, {}, Renumber(14190)},
    {13931, {}, Renumber(14193)},
    {13933, {}, Renumber(14192)},
    {14036, {}, Renumber(14189)},
    {13533, {}, Do({Renumber(14130), TurnColumnInto(14131),
                    InsertBefore({{kCtlGroupStart, "131"}, {14102, "3"}})})},
    {13872, {}, Split13872},
    {13966, {}, MakeCompanionTextOfCode10},
    {{16358, 16408}, {.years = From(2018), .record = UpTo(3130), .program = From(3133)},
     MoveRestOfRowTo16422},
};
// clang-format on

}  // namespace

// The first record of a row that has just been placed takes the rules in place of the current one.
void KwRdrT1::ConvertOtherRec() {
  PlaceMovedRows(*this);
  const int oldKw = Current().Kw();
  RenumberRetiredKeyword(*this);
  ConvertOldSlip(*this, oldKw);
  kRules.Apply(*this, oldKw);
}

}  // namespace kvw1z
