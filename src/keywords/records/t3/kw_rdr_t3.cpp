/*
 * Converts the records of a trust return that were stored in earlier forms, by a table of rules
 * whose guards test years, versions, codes and values. PreScanRec gathers the trust's provinces,
 * since a rule may ask whether one is held, and ConvertRec applies the table to the record in
 * hand. What a later record needs to know of an earlier one goes through groupValue, which
 * BeginGroup or a rule sets, so the records have to be converted in the order in which they are
 * stored.
 */
#include "keywords/records/t3/kw_rdr_t3.h"

#include "keywords/dictionary/keyword_numbers.h"
#include "keywords/records/reader/actions.h"
#include "keywords/records/reader/groups.h"
#include "keywords/records/reader/rule_table.h"
#include "keywords/records/reader/sums.h"
#include "keywords/records/reader/texts.h"
#include "keywords/records/shared/slip_numbers.h"
#include "keywords/records/shared/statement_rules.h"
#include "keywords/records/t3/rows_by_code.h"
#include "platform/kvwflat/value_text.h"
#include "platform/kvwutil/kvwutil.h"

namespace kvw1z {
namespace {

// Runs for 13572, 13608 and 13768, so the latest of these before a 13577 decides its number.
void RememberValue(KwRdr& reader) { reader.groupValue = reader.Current().Value(); }

void Renumber13577ByOwner(KwRdr& reader) {
  constexpr Codes kKeep13577 = {0, Between(13, 15), Between(19, 21), 24, 27, 29, 30, 34, 36, 46};
  // A 13577 under an owner of 14 keeps its number, while one under an owner of 12 becomes 13576.
  if (!kKeep13577.Contains(reader.groupValue)) reader.Current().Renumber(13576);
}

// The codes that were the years from `first` to 2014 count the years back from 2015.
NumberMap YearsBack(int first) {
  NumberMap map = {};
  // 2014 becomes 1 and, with a first year of 2005, 2005 becomes 10. The new codes are far below
  // the years, so no result is itself a code to be mapped.
  for (int year = first; year < 2015; ++year) map.Add(year, 2015 - year);
  return map;
}

// Each amount above 0 of the old keyword, up to the end of the instance, becomes one with a code.
Action GiveAmountsACode(int oldKw, int kw, int code) {
  return [=](KwRdr& reader) {
    // The rule hangs on one record but changes others behind it. Through the rule of 30275, a
    // 30542 of 120 becomes a 30275 of 120 with code 7, while a 30542 of 0 or less keeps its
    // keyword.
    for (BodyRec rec : RestOfInstance(reader.Current()))
      if (rec.Kw() == oldKw && rec.Value() > 0)
        rec.Rewrite(kw, WithCodeBehind(std::to_string(rec.Value()), code));
  };
}

// Its rule picks the records with code 2, so the new number says what the code said.
void MoveAmountTo30690(KwRdr& reader) {
  const BodyRec rec = reader.Current();
  rec.Rewrite(30690, DropCompanion(rec.Text()));
}

void MoveCompanionTo30835(KwRdr& reader) {
  const BodyRec rec = reader.Current();
  rec.Rewrite(30835, rec.Companion());
}

void MoveCompanionTo30940(KwRdr& reader) {
  const BodyRec rec = reader.Current();
  // Comes before SetText, which leaves only the whole value and so takes away the companion that
  // is moved.
  InsertIntoLinkedGroup(rec, "", {30940, rec.Companion()});
  rec.SetText(std::to_string(rec.Value()));
}

void MakeCompanionTextOfCode1(KwRdr& reader) {
  constexpr size_t kMaxCodedText = 200;
  const BodyRec rec = reader.Current();
  const std::string coded = ComposeCodedText(1, rec.Companion());
  // The limit holds for the code and the text together, so the text itself gets a little less than
  // 200 characters.
  rec.SetText(WithCompanion(rec.Text(), coded.substr(0, kMaxCodedText)));
}

// Code 9 has gone into 14, and code 12 into 16. The whole dollars of the run's records with the
// partner code are added to the current one.
void MergeCodePartners(KwRdr& reader) {
  const BodyRec rec = reader.Current();
  const int oldCode = rec.CompanionCode();
  const int code = oldCode == 9 ? 14 : 16;
  // The rule lets codes 9, 12 and 16 in. 9 looks for 14, 12 for 16, and 16 for 12, so that 12 and
  // 16 meet whichever comes first: a 12 of 100 before a 16 of 40 gives a 16 of 140.
  const RecSum partners = TakeSum(RunBehind(rec), rec.Kw(), oldCode == code ? 12 : code);
  // A 16 with no 12 behind it is left untouched, as a rewrite would cut its amount to whole
  // dollars.
  if (partners.count != 0 || oldCode != code)
    rec.SetText(WithCodeBehind(std::to_string(rec.Value() + partners.value), code));
}

// The year codes changed in two rounds.
constexpr Guard kEarly2015 = {.years = From(2015), .record = UpTo(2830), .program = From(2832)};
// For 30272 and 30805, which changed in the second round. Data of version 2850, say, still falls
// under this guard but is past kEarly2015.
constexpr Guard kLate2015 = {.years = From(2015), .record = UpTo(2905), .program = From(2917)};

// clang-format off
const RuleTable<KwRdr> kRules = {
    // The statements of 12002.
    {{12004, 12727}, {.years = From(2024), .changedIn = 3813}, MoveDetailToLinkedGroup},
    {{13572, 13608, 13768}, {.changedIn = 1914}, RememberValue},
    {13577, {.changedIn = 1914}, Renumber13577ByOwner},
    {13572, {.years = From(2008), .changedIn = 2126}, MapValue({{66, 59}})},
    {13572, {.years = From(2016), .record = UpTo(2930), .program = From(3005),
             .value = kCodesWith16081}, Renumber13584Ahead},
    {13608, {.years = From(2006), .changedIn = 1926}, SplitKindAndText},
    {13635, {.years = From(2018), .record = UpTo(3130), .program = From(3133)},
     MoveAddressToLinkedGroup},

    // Codes that stand for years.
    {{14146, 30310, 30525, 30543}, kEarly2015, MapCompanion(YearsBack(2005))},
    {{30427, 30429}, kEarly2015, MapValue(YearsBack(1998))},
    {30866, kEarly2015, MapCompanion(YearsBack(2014))},
    {30865, kEarly2015, MapCompanion({{33, 1}})},
    {30240, kEarly2015,
     MapCompanion({{2005, 24}, {2006, 25}, {2007, 26}, {2008, 27}, {2009, 28},
                   {2010, 29}, {2011, 30}, {2012, 31}, {2013, 32}, {2014, 33}})},
    {30526, kEarly2015,
     MapValue({{17, 15}, {18, 14}, {19, 13}, {20, 12}, {21, 11}, {24, 10}, {25, 9}, {26, 8},
               {27, 7}, {28, 6}, {29, 5}, {30, 4}, {31, 3}, {32, 2}, {33, 1}})},
    {30272, kLate2015, MapCompanion(YearsBack(2010))},
    {30805, kLate2015, MapCompanion(YearsBack(2014))},

    // Other codes.
    {14586, {.changedIn = 3605}, MapValue({{30, 471}, {31, 472}, {54, 549}})},
    {14586, {.changedIn = 3605, .value = {91, 11090}},
     Do({Delete(), DeleteAhead(RestOfInstance, {13382, 13383})})},
    {30232, {.years = From(2014), .changedIn = 2731}, MapValue({{1, 32}, {2, 33}, {18, 34}})},
    {30321, {.years = Between(2004, 2005), .changedIn = 1901}, MapValue({{2, 4}})},
    {30321, {.years = Between(2004, 2005), .changedIn = 1901, .heldCode = kQuebecCode},
     MapValue({{1, 2}})},
    {30349, {.changedIn = 3605}, MakeCompanionTextOfCode1},
    {30589, {.years = From(2012), .changedIn = 2531, .companion = {9, 12, 16}}, MergeCodePartners},

    // Values that have gone to another keyword.
    {14947, {.years = From(2017), .changedIn = 3105}, CopyBehind(16308)},
    {30077, {.years = From(2015), .changedIn = 2821, .value = 7},
     RenumberAhead(RestOfInstance, {{28532, 28595}, {28533, 28596}})},
    {30138, {.years = From(2015), .record = UpTo(2830), .program = From(2832), .value = 6},
     RenumberAhead(RestOfInstance, {{30143, 30887}})},
    {30194, {.changedIn = 2213}, SortRowsByCode},
    {30218, {.years = Between(2004, 2005), .groupValue = 11}, Renumber(30418)},
    {30275, {.years = From(2018), .changedIn = 3130}, GiveAmountsACode(30542, 30275, 7)},
    {30324, {.changedIn = 2520, .companion = 2}, MoveAmountTo30690},
    {30342, {.years = From(2014), .changedIn = 2731, .value = 4}, MoveCompanionTo30835},
    {30606, {.years = From(2018), .changedIn = 3130}, GiveAmountsACode(30821, 30607, 9)},
    {30667, {.years = From(2017), .changedIn = 3030, .value = 4}, MoveCompanionTo30940},

    // An RL-16 slip gets its number at the first load after it was asked for.
    {30382, {.program = From(2706), .value = 2},
     NumberSlip(30384, RestOfGroup, GetNextFreeRL16Number)},
};
// clang-format on

}  // namespace

void KwRdrT3::PreScanRec() {
  // The second rule of 30321 asks whether Quebec is held, so the provinces have to be known before
  // that record is converted.
  if (Current().Kw() == kw::TrustProvince) AddCode(Current().Value());
}

void KwRdrT3::BeginGroup() {
  // The current record is the one that opens the group, so the value of its first keyword is in
  // the next. A value of 11 lets the rule of 30218 apply. A group that begins with another keyword
  // leaves the former value standing.
  if (groupFirstKw == 30138) groupValue = Current().Next().Value();
}

// The table is constant; what differs from return to return is in the reader passed to it.
void KwRdrT3::ConvertRec() { kRules.Apply(*this); }

void KwRdrT3::ConvertOtherRec() {
  // There is no guard on year or version here, so these go from data of any age.
  if (Current().Is({14473, Between(31361, 31364), 31380})) Current().Delete();
}

}  // namespace kvw1z
