/*
 * Binds the keywords of a corporation's records to conversions, in one table for keywords that the
 * tax year still has and another for those it has no more. An entry consists of one or several
 * keywords, a guard that says when it holds, and an action, which is either a plain function or
 * put together from smaller ones, as in IfNoCompanion(IfShorter(...)). The two functions at the
 * end apply a table to the reader's current record. What one record has to tell a later one goes
 * through the reader, as RememberValue shows.
 */
#include "keywords/records/t2/rules.h"

#include "keywords/dictionary/keyword_numbers.h"
#include "keywords/records/reader/actions.h"
#include "keywords/records/reader/rule_table.h"
#include "keywords/records/t2/account_rows.h"
#include "keywords/records/t2/amount_merges.h"
#include "keywords/records/t2/linked_rows.h"
#include "keywords/records/t2/neighbours.h"
#include "keywords/records/t2/new_rows.h"
#include "keywords/records/t2/row_merge.h"
#include "keywords/records/t2/signed_amounts.h"
#include "keywords/records/t2/text_edits.h"

namespace kvw1z {
namespace {

// The rounds in which many keywords changed together.
constexpr Guard kFor2003 = {.years = From(2003), .changedIn = 1731};
// Shared by entries as different as Recode20080, MergeEqualCodesOfInstance and LinkDetailsOf27137,
// so changing either number moves all of them at once. An entry that needs other limits has to
// write its own guard. Where the value matters as well, as for 21609, WithValue adds it.
constexpr Guard kFor2009 = {.years = From(2009), .changedIn = 2133};
// Bounds the record and the program separately, where the two guards above have a single
// changedIn. The bounds do not meet: one ends at 2825 and the other begins at 2832. Both tables
// use this guard, the current one for 21730, 26904, 27326 and 27999, and the former one for 28427.
// The last three are narrowed further by a value.
constexpr Guard kFor2015 = {.years = From(2015), .record = UpTo(2825), .program = From(2832)};
// Names no years, so the tax year does not limit it. The entries for 20847 and for 27037 and 27038
// use it with a plain MergeAmounts. The second entry for 20847 has a guard of its own, with years
// from 2000.
constexpr Guard kBefore1430 = {.record = Before(1430), .program = From(1400)};

// Takes the guard by value, so the shared constant stays as it is and only the copy gets narrower.
// A value that the guard already had would be replaced, not added to. For 26486,
// WithValue(kFor2003, {1, 2, 3}) keeps the years and changedIn of kFor2003 and limits the entry to
// the values 1, 2 and 3.
constexpr Guard WithValue(Guard guard, const Codes& values) {
  guard.value = values;
  return guard;
}

// Leaves the record as it is. The entry for 26231 has an empty guard, so the value is kept
// whatever the year, although Code26255By26231, which reads it, is bound to years from 2012. A 2
// kept here gives the 26255 code 3, and any other number gives it code 1. There is room for one
// number: the next 26231 overwrites it, and an action that used ruleCounter for something else
// between the two keywords would change the code.
void RememberValue(KwRdr& reader) { reader.ruleCounter = reader.Current().Value(); }

// Where a keyword has several rules, each is meant for the value as it was stored. So a rule stands
// before those that could produce the values which it looks for.
// clang-format off
const RuleTable<KwRdr> kCurrentRules = {
    {{kw::BusinessNumber, 20400, 20600, 20705, 21700, 22146, 22201, 26195}, {},
     CompleteBusinessNumber},
    {20080, kFor2009, Recode20080},
    {20140, {.years = From(2005), .changedIn = 1900}, IfNoCompanion(IfShorter(32, Code20140))},
    {20340, kFor2003, MapValue({{16, 12}})},
    {20530, {.changedIn = 1324}, Recode20530},
    {20530, {.record = 1324, .program = From(1324), .value = {2, 6}}, Recode20530},
    {20570, {.changedIn = 1537}, TakePercentageFrom20551},
    {20650, {.changedIn = 1512, .companion = 0}, Renumber(27174)},
    {20710, {.years = From(2016), .record = UpTo(2930), .program = From(3001)}, MergeRowsOf20710},
    {20760, {.years = From(2007), .changedIn = 2041, .value = {1, 3}}, Recode20790From3},
    {20760, {.years = From(2019), .record = UpTo(3302), .program = From(3312), .value = 2},
     MapCompanionsAhead(RestOfGroup, 20790, {{10, 17}, {12, 17}})},
    {20760, {.years = From(2019), .record = UpTo(3302), .program = From(3312), .value = 3},
     MapCompanionsAhead(RestOfGroup, 20790, {{10, 17}, {11, 17}, {12, 17}})},
    {20760, {.years = From(2019), .record = UpTo(3302), .program = From(3312), .value = {11, 12}},
     MapCompanionsAhead(RestOfGroup, 20790, {{10, 15}, {12, 16}})},
    {20760, {.years = From(2019), .changedIn = 3231}, MapValue({{3, 13}})},
    {20847, kBefore1430, MergeAmounts()},
    {20847, {.otherwise = true, .years = From(2000), .changedIn = 1324},
     IfGroupBeginsWith(1, MergeGrossedUp(20847, 3))},
    {20850, {.years = 1999}, IfGroupBeginsWith(1, MapCompanion({{11, 1}, {12, 2}}, 20851))},
    {20850, {.years = From(2000), .record = UpTo(1427), .program = From(1424)},
     IfGroupBeginsWith(1, MergeGrossedUp(27037))},
    {{20854, 20863}, kFor2009, MergeEqualCodesOfInstance},

    {21050, {.years = From(2007), .changedIn = 2120}, MapValue({{72, 58}})},
    {21050, {.years = From(2010), .changedIn = 2415}, MapValue({{79, 27}})},
    {21117, {.years = From(2005), .changedIn = 1833}, MapCompanion({{8, 33}})},
    {21121, {.years = From(2006), .changedIn = 1933, .companion = {6, 7}}, MergeCodeInto(6, 7)},
    {21121, {.years = From(2006), .changedIn = 1933, .companion = {8, 9}}, MergeCodeInto(8, 9)},
    {21318, {.years = From(2003), .record = UpTo(1735)}, IfNoCompanion(TurnColumnsIntoCodes)},
    {21460, {.years = From(2003), .value = 2}, Supply27237},
    {21460, {.years = From(2006), .changedIn = 1933, .value = 13}, Do({Drop(), DropRestOfGroup()})},
    {{21608, 27483}, {.years = From(2016), .changedIn = 2921}, MapCompanion({{1, 5}, {2, 5}})},
    {21609, WithValue(kFor2009, 1), LinkRowsOf21609},
    {21730, {.years = From(2006), .changedIn = 2021}, Supply27735},
    {21730, kFor2015, LinkQuebecShareOf21730},
    {21920, {.years = From(2007), .changedIn = 2120, .value = 2}, SwapWordsOf21930},

    {22010, {.years = From(2007), .changedIn = 2120, .heldCode = kQuebecCode}, Derive27893},
    {22040, {.years = From(2010), .record = UpTo(2325), .value = {2, 3, 5},
             .heldCode = kQuebecCode}, Renumber(28295)},
    {22780, {.years = From(2003), .changedIn = 1716, .value = {1, 4, 7}}, SetText("23")},
    {22781, {.years = From(2002), .record = UpTo(1538), .program = From(1600),
             .value = {Between(1, 6)}}, DropRestOfGroup()},
    {22781, {.years = From(2022), .record = UpTo(3601), .program = From(3610),
             .groupValue = {Between(7, 10)}}, SetText("23")},
    {22816, {.years = From(2004), .record = UpTo(1735)}, IfShorter(20, AppendCode(10))},
    {22847, {.years = From(2010), .record = UpTo(2325), .groupValue = {Between(7, 10)}},
     MoveBehindLinkedGroup(28300)},
    {27176, {.years = From(2010), .record = UpTo(2325), .groupValue = {Between(7, 10)}},
     MoveBehindLinkedGroup(28299)},
    {{22890, 22893, 22894, 22895, 22902, 22905}, {}, RenumberInRowOf26070},

    {23230, {.years = From(2018), .changedIn = 3133}, InsertCompanion1},
    {23440, {.years = From(2004), .record = UpTo(1736)}, RenumberByCompanion23440},
    {23530, {.years = From(2006), .changedIn = 1933}, MoveAmountTo27691},
    {24089, {.years = From(2005), .changedIn = 1900, .companion = 15}, Drop()},
    {24089, {.years = From(2005), .changedIn = 1900}, MapCompanion({{3, 14}, {9, 22}, {10, 15}})},
    {24089, {.years = From(2002), .record = UpTo(1538), .program = From(1600)},
     Do({MapCompanion({{63, 11}, {64, 12}, {65, 13}, {67, 15}, {68, 16}, {69, 17}}),
         EndBehindCodeOtherThan1})},
    {24350, {.years = From(2000), .changedIn = 1324}, MergeGrossedUp(24350, 75)},
    {24350, {.years = From(2000), .changedIn = 1430, .record = From(1324)},
     IfNoCompanion(AppendRateBefore2000)},
    {25094, {.years = 2001, .changedIn = 1437}, MapValue({{1, 1}, {2, 5}, {3, 7}}, 27167)},

    {26050, {.years = From(2010), .record = UpTo(2330), .companion = 1},
     IfValueIsShorter(40, SetCompanion(8))},
    {26070, {.years = From(2021), .changedIn = 3501}, SetText("1")},
    {26079, {.years = From(2024), .changedIn = 3801}, MoveBusinessNumberTo29074},
    {{26097, 28396, 28397}, {.years = From(2012), .changedIn = 2611}, DropUnlistedValue},
    {{26097, 28396, 28397}, {.years = From(2017), .changedIn = 3030}, DropUnlistedValue},
    {{26097, 28396, 28397}, {.years = From(2022), .changedIn = 3516}, DropUnlistedValue},
    {26101, {.years = From(2020), .record = UpTo(3325), .program = From(3401), .value = 2},
     DeleteAhead(ToLinkedEnd, 28114)},
    {26107, {.years = From(2012), .changedIn = 2531}, LinkAmountOf26107},
    {26109, {.years = From(2005), .changedIn = 1920, .companion = 0},
     IfShorter(20, SetCompanion(15))},
    {26112, kFor2009, IfShorter(20, AppendCode(99))},
    {26114, kFor2009, IfValueIsShorter(20, SetCompanion(99))},
    {26151, {.years = From(2005), .changedIn = 1920, .value = 1}, Recode26151By26155},
    {26159, kFor2003, MergePairsOf26159},
    {26160, kFor2003,
     MapCompanion({{423, 418}, {424, 419}, {432, 401}, {433, 402}, {434, 463},
                   {445, 410}, {446, 411}, {455, 425}, {472, 470}, {476, 474}})},
    {26173, kFor2003,
     MapCompanion({{3, 19}, {6, 16}, {7, 24}, {10, 18}, {12, 25}, {14, 23}, {17, 27},
                   {18, 28}, {22, 17}, {24, 20}, {25, 21}, {26, 22}, {27, 26}, {29, 1}}, 26175)},
    {26231, {}, RememberValue},
    {26252, {.years = From(2006), .changedIn = 1926, .value = 2}, Delete()},
    {26255, {.years = From(2012), .changedIn = 2531}, IfNoCompanion(Code26255By26231)},
    {26318, {.years = From(2007), .changedIn = 2040}, MapValue({{2, 1}})},
    {26349, {.years = From(2005), .changedIn = 1900}, MergeAmounts(kCtlLinkedEnd)},
    {26352, {.years = From(2005), .changedIn = 1900}, MergeAmounts()},
    {26486, WithValue(kFor2003, {1, 2, 3}), SetText("6")},
    {26596, {.years = From(2018), .changedIn = 3130, .value = 1}, SplitRowOf26596},
    {26750, {.years = From(2006), .changedIn = 1933, .groupValue = 11}, SetCompanion(20)},
    {26852, {.years = From(2006), .changedIn = 2000, .heldCode = 10}, MoveOrCopyTo27722},
    {26904, kFor2015, DropUnlistedGifiLine},
    {26954, WithValue(kFor2003, 2), Delete()},
    {26956, kFor2003, LinkAmountsOf26958},
    {26980, {.years = From(2025), .record = UpTo(3902), .program = From(3911), .companion = 24},
     Delete()},
    {{26997, 26998, 26999}, {.years = From(2013), .changedIn = 2621}, Drop()},

    {{27037, 27038}, kBefore1430, MergeAmounts()},
    {27062, {.years = From(2006), .changedIn = 2000, .companion = 63}, MoveTotalOfCodeTo(27718)},
    {27063, {.years = From(2006), .changedIn = 2000, .companion = 112}, MoveTotalOfCodeTo(27719)},
    {27129, {.years = From(2009), .record = Before(2237)}, IfShorter(20, AppendCode(23))},
    {27130, {.years = From(2023), .changedIn = 3631}, MapValue({{6, 7}})},
    {27130, {.years = From(2014), .record = UpTo(2725), .program = From(2731)}, MapValue({{5, 6}})},
    {27137, kFor2009, LinkDetailsOf27137},
    {27264, {.years = From(2016), .record = UpTo(3001), .program = From(3012)}, SplitWordsOf27264},
    {27309, {.years = From(2011), .record = UpTo(2420)}, Recode27309ByAccountType},
    {27309, {.otherwise = true, .years = From(2007), .changedIn = 2120, .value = {5, 6, 7}},
     MapCompanionsAhead(RestOfInstance, 26750, {{1, 20}, {5, 20}})},
    {27320, {.years = From(2006), .changedIn = 1933}, Recode27320InRowOf14},
    {27320, {.otherwise = true, .years = From(2007), .changedIn = 2040}, MapValue({{4, 10}})},
    {27326, {.years = From(2009), .record = Before(2237)}, MapValue({{2, 18}})},
    {27326, WithValue(kFor2015, 16), Fold28144Into27309},
    {27353, {.years = From(2004), .changedIn = 1826}, MapValue({{1, 3}, {2, 4}})},
    {27588, {.years = From(2006), .changedIn = 2000, .groupValue = 34}, Move27588ToOwnRow},
    {27640, {.years = From(2006), .changedIn = 2000, .value = 2}, DeleteNearby27641},
    {27705, {.years = From(2007), .changedIn = 2041}, SetCompanion(2)},
    {27785, {.years = Between(2007, 2022), .changedIn = 2120}, ReplaceRunWithTotal},
    {27824, {.years = From(2022), .record = UpTo(3601), .program = From(3605)},
     MoveCompanionTo27826},
    {27825, {.years = From(2022), .record = UpTo(3601), .program = From(3610)}, Link27825},
    {27889, kFor2009, IfShorter(20, AppendCode(24))},
    {27999, WithValue(kFor2015, 1), LinkDetailsOfSole28005},

    {28088, {.years = From(2012), .changedIn = 2611}, IfShorter(20, AppendCode(1))},
    {28293, {.years = From(2024), .changedIn = 3801, .value = {1, 2}}, Delete()},
    {28407, {.years = From(2020), .record = UpTo(3325), .program = From(3401)},
     MapCompanion({{2, 7}})},
    {28434, {.years = From(2014), .record = UpTo(2725), .program = From(2731), .value = 1},
     SupplySecondRowOf28434},
    {28629, {.years = From(2019), .changedIn = 3231}, MapCompanion({{3, 1}})},
    {28822, {.years = From(2022), .changedIn = 3601}, MoveAmountsTo26608},
    {28825, {.years = From(2018), .changedIn = 3133}, MapCompanion({{3, 5}, {4, 5}})},
    {28857, {.years = From(2023), .changedIn = 3631}, WriteWithCents},
};

// An empty guard is enough for many entries here, since the keyword itself is already out of date.
// Some of these records are still read from others: TakePercentageFrom20551 looks ahead for the
// 20551 that is deleted here, and InferKindOf26896Row for a 27024, so neither may vanish before
// the record that needs it is converted. For LinkRun, the keywords of the entry and those of its
// map have to agree, because the map decides how far the run goes. In a run of 22876 and 22877,
// the two become 27345 and 27346 behind a 27334 of "3".
const RuleTable<KwRdr> kFormerRules = {
    {{20551, 23365, 23500}, {}, Delete()},
    {{21190, 21210, 21220, 21340, 21350, 21355, 21357, 21360, 21365, 21367, 22320, 22325, 24220},
     {}, MoveToDescriptionGroup},
    {22070, {}, Recode22070},
    {22071, {}, Recode22071},
    {{22876, 22877, 22878, 22879, 27181, 27182}, {},
     LinkRun("179", {27334, "3"}, {{22876, 27345}, {22877, 27346}, {22878, 27347},
                                   {22879, 27348}, {27181, 27349}, {27182, 27350}})},
    {{22865, 27202}, {}, LinkRun("180", {27335, "3"}, {{22865, 27351}, {27202, 27352}})},
    {26106, {}, MergeCodesOf26106},
    {26896, {}, InferKindOf26896Row},
    {27024, {.years = From(2024), .changedIn = 3801}, Replace27024WithRow},
    {28427, WithValue(kFor2015, 1), Become(28672, "1")},
};
// clang-format on

}  // namespace

// The order of the entries matters wherever one writes what another looks for. For 27130, 6 to 7
// stands before 5 to 6; the other way round, a 5 could become 6 and then 7. For 24089, companion
// 15 is dropped before 10 is mapped to 15, or else the new 15 could be dropped too. For 20760, 3
// to 13 comes last, because entries above it still look for a 3. A conversion that recurs has an
// entry for each round, as DropUnlistedValue has, since a guard takes one range of years and one
// changedIn.
bool ConvertCurrentT2Keyword(KwRdr& reader) { return kCurrentRules.Apply(reader); }
// The caller chooses between the two tables; neither function checks whether the tax year has the
// keyword. False is an ordinary result: a 28427 with a value other than 1, for example, meets no
// entry whose guard holds.
bool ConvertFormerT2Keyword(KwRdr& reader) { return kFormerRules.Apply(reader); }

}  // namespace kvw1z
