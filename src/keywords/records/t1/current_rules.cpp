// The rules of the keywords that are still current, but whose values once had another form.
#include <utility>

#include "keywords/dictionary/keyword_numbers.h"
#include "keywords/records/reader/rule_table.h"
#include "keywords/records/shared/statement_rules.h"
#include "keywords/records/t1/carried_amounts.h"
#include "keywords/records/t1/kw_rdr_t1.h"
#include "keywords/records/t1/old_texts.h"
#include "keywords/records/t1/row_edits.h"
#include "keywords/records/t1/t1_actions.h"
#include "keywords/records/t1/year_tables.h"
#include "keywords/store/client_facts.h"
#include "platform/os/ascii.h"
#include "platform/os/numbers.h"

namespace kvw1z {
namespace {

// Two open ranges that leave out just the one code between them.
constexpr Codes kOutsideQuebec = {Before(kProvinceQuebec), From(kProvinceQuebec + 1)};

// Wraps an action so that it runs for the given provinces alone. The lambda holds copies of both
// arguments, because the rule table passes temporaries that are gone by the time a rule runs.
Action InProvince(const Codes& provinces, Action action) {
  return [=](KwRdr& reader) {
    // Read when the rule runs, not when the table is built, so the result depends on what
    // reader.option holds at that moment. For another province the record stays untouched and
    // nothing is reported.
    if (provinces.Contains(reader.option)) action(reader);
  };
}

// Makes an action depend on the number of the record directly behind the current one. The reader
// does not move: the inner action still starts at the current record. So DeleteNext has to step
// ahead itself, while Become in the rule for 17038 works on the 17038.
Action IfNextIs(const Codes& kws, Action action) {
  return [=](KwRdr& reader) {
    if (reader.Current().Next().Is(kws)) action(reader);
  };
}

// Removes whatever stands behind the current record, without a look at its number. In the table it
// therefore runs inside IfNextIs, for 14148 and, by way of DeleteNextWithCaret, for 13575.
void DeleteNext(KwRdr& reader) { reader.Current().Next().Delete(); }

void DeleteNextWithCaret(KwRdr& reader) {
  // One caret anywhere in the text is enough: a column of 12^3 goes, and one of 12 stays. The
  // number of the record has been tested by IfNextIs before.
  if (reader.Current().Next().Text().find('^') != std::string::npos) DeleteNext(reader);
}

// The run includes kColumn1 because a 13996 may have a column behind it, and the walk would
// otherwise end there. In 13996, kColumn1, 13996 both 13996 are reached. RenumberAhead is given a
// new number for 13996 only, so the columns between them are not in its map.
Walk RunOf13996(BodyRec head) { return Walk::While(head.Next(), {13996, kColumn1}); }

// Keeps the value of the latest 13523 for the records behind it; AddYearTo14138 depends on it. The
// rule has no guards, so the value is replaced at every 13523 and does not linger from the one
// before. It takes a KwRdrT1 because the field is part of that reader's state.
void RememberOwner(KwRdrT1& reader) { reader.prevGroupValue = reader.Current().Value(); }

// A 2 stays, and other values become 10: 1 and 7 both do. A 10 gives 10 again, so repeating the
// step changes nothing.
void MakeCode10Unless2(KwRdr& reader) {
  if (reader.Current().Value() != 2) reader.Current().SetText("10");
}

void MakePercentOfFraction(KwRdr& reader) {
  const BodyRec rec = reader.Current();
  // 0.25 becomes 25.00, while 1 and 25 are taken for percentages already and stay. The step must
  // not run twice on a record: 0.004 gives 0.40, which a second run would turn into 40.00. The
  // record guard in the table limits it to old data.
  if (rec.Amount() < 1) rec.SetText(FormatFixed(rec.Amount() * 100, 2));
}

// A companion of 45 becomes 4500. The rule for 14576 lets in 1 to 9999, so the largest result is
// 999900 and the product cannot overflow an int. Here too a second run would multiply again, so
// the guards of the rule matter.
void MultiplyCompanionBy100(KwRdr& reader) {
  // SetCompanion only builds an action, and the second pair of brackets runs it at once. The new
  // code is worked out from the old companion before that is overwritten. The helpers below use
  // the same form.
  SetCompanion(reader.Current().CompanionCode() * 100)(reader);
}

// Whatever code the companion held becomes 1, but a record without a companion does not gain one.
// For 12488 this comes before the change of number to 12490.
void MakeAnyCompanion1(KwRdr& reader) {
  if (!reader.Current().Companion().empty()) SetCompanion(1)(reader);
}

// An empty record only opens the sub-row of a column, and the code would become its amount.
void GiveCode99(KwRdr& reader) {
  // The rules let in only records with a companion code of 0, so a code that is already there is
  // not replaced. An amount of 250.00 gets 99 behind it.
  if (!IsBlank(reader.Current().Text())) SetCompanion(99)(reader);
}

// The choice is made for each record as the rule runs: 2 for a Quebec return, otherwise 1. It asks
// IsQuebecReturn and not reader.option, which InProvince uses, so the two tests rest on different
// sources. The rule for 13304 requires a companion code of 0, which keeps a second code from being
// added.
void AppendCodeOfProvince(KwRdr& reader) { AppendCode(IsQuebecReturn() ? 2 : 1)(reader); }

void AddYearTo14138(KwRdrT1& reader) {
  // Leaves before the saved year is touched, so a 13528 under another owner value does not use it
  // up.
  if (!IsOneOf(reader.prevGroupValue, {1, 2})) return;
  const BodyRec next = reader.Current().Next();
  // The saved year serves one record. It is reset even when the 12636 behind the record supplies
  // the year instead; otherwise a later 13528 would pick up a year that belongs to this one.
  const int savedYear = std::exchange(reader.savedYear12636, KwRdrT1::kDefaultYear12636);
  // A 12636 that follows directly takes precedence if its value is above 1980. With 1999 behind
  // the record the code is 1999; with 1980 or a small number such as 5 it is the saved year.
  const bool yearFollows = next.Kw() == 12636 && next.Value() > 1980;
  AppendCode(yearFollows ? next.Value() : savedYear, 14138)(reader);
}

// Years matter because a code can change its meaning: a 12633 of 5 becomes 14 in these two years,
// but 10 from 2017 on.
constexpr Interval k1995To1996 = Between(1995, 1996);
// Shares 1996 with the range above, so a return of that year meets the rules of both. The years
// also keep maps of one keyword from running on into each other: in 12522 an 8 becomes 10 in 1996
// and 1997, and a 10 becomes 23 in 2003 and 2004, so no 8 ends up as 23.
constexpr Interval k1996To1997 = Between(1996, 1997);

// clang-format off
const RuleTable<KwRdrT1> kRules = {
    // The person, the address and the state of the return.
    {kw::Province, {}, RememberProvince},
    {1016, {.years = From(2005), .record = UpTo(1900)}, SplitOffUnit(14622)},
    {12173, {.years = From(2009), .record = UpTo(2301), .program = From(2301), .value = 0},
     CodeCountryName},
    {12174, {.changedIn = 1020, .companion = 2}, Become(13881, "1")},
    {kw::ReturnStatus, {.years = From(2016), .changedIn = 3033, .companion = 11}, PutDayFirst},
    {7004, {.years = From(2003), .record = Between(1601, 1630)}, MakeCode10Unless2},
    {7004, {.years = From(2003), .record = Between(1701, 1702)}, MakeCode10Unless2},
    {7004, {.otherwise = true, .years = From(2004), .record = UpTo(1803)}, CompleteRowOf7004},

    // The rows of 12002.
    {12002, {.years = From(2011)}, InProvince(8, MapValue({{23, 17}, {24, 18}}))},
    {12004, {.years = 2003, .record = UpTo(1702), .companion = 5}, DropWithColumns()},
    {12727, {.years = 2003, .record = UpTo(1702)},
     MapCompanion({{56, 4}, {57, 4}, {58, 11}, {59, 11}})},
    {{12004, 12727}, {.years = From(2024), .changedIn = 3801}, MoveDetailToLinkedGroup},
    {{12301, 12783}, {.years = 1995, .record = UpTo(805)}, MakePercentOfFraction},
    {12520, {.years = 1995, .record = UpTo(805)}, MoveDateTo1995},
    {12722, {.years = 1995}, MapCompanion({{1, 17}, {2, 18}}, 12720)},
    {12729, {.years = k1995To1996, .groupValue = 2}, SetCompanion(18, 12727)},
    {13611, {.years = From(2005), .record = UpTo(1900)}, SplitOffUnit(14624)},
    {13635, {.years = From(2018), .record = UpTo(3130), .program = From(3133)},
     MoveAddressToLinkedGroup},

    // The instances of 13572, 13608 and 14195.
    {13572, {.years = From(2008), .changedIn = 2126}, MapValue({{66, 59}})},
    {13572, {.years = From(2016), .record = UpTo(2931), .program = From(3001),
             .value = kCodesWith16081}, Renumber13584Ahead},
    {13575, {.years = 2006, .changedIn = 2014},
     InProvince(kOutsideQuebec, IfNextIs(kColumn1, DeleteNextWithCaret))},
    {{13575, 13656}, {.years = From(2007), .record = UpTo(2101)},
     MapCompanion({{3, 9661}, {4, 9665}, {7, 9799}, {9, 9662}, {10, 9802}, {13, 9764}, {15, 9663},
                   {21, 9713}, {22, 9822}, {28, 9897}, {32, 9714}, {36, 9801}, {38, 9814},
                   {40, 9831}, {41, 9815}, {42, 9836}}, 13656)},
    {13608, {.years = From(2006), .changedIn = 1926}, SplitKindAndText},
    {14195, {.years = From(2006), .changedIn = 1926}, ReplaceTextWithKind},

    // Investment slips. The groupValue is the slip's type.
    {kw::InvestmentSlip, {.years = 1996, .record = UpTo(1010)},
     MapValue({{6, 5}, {12, 4}, {13, 4}, {14, 4}, {15, 4}})},
    {kw::InvestmentSlip, {.years = From(2016), .changedIn = 3012, .value = 37}, AbsorbRowOf15739},
    {kw::InvestmentSlip, {.years = From(2017), .changedIn = 3030}, MapValue({{4, 13}})},
    {12431, {.changedIn = 1020, .groupValue = {1, 6}}, AppendCode(32, 12432)},
    {12432, {.changedIn = 1020, .companion = 9, .groupValue = {3, 8, 9}}, SetCompanion(4)},
    {12432, {.changedIn = 1020, .companion = 9, .groupValue = 12}, SetCompanion(24)},
    {{12452, 13202, 13203, 13209}, {.years = From(2011), .companion = 0}, GiveCode99},
    {12488, {.changedIn = 1020, .groupValue = 5}, Do({MakeAnyCompanion1, Renumber(12490)})},
    {12493, {.years = k1996To1997, .companion = 2, .groupValue = 12}, SetCompanion(5)},
    {12493, {.years = k1996To1997, .companion = 2, .groupValue = 13}, SetCompanion(4)},
    {12522, {.years = 2003, .record = UpTo(1716)}, MapCompanion({{10, 23}})},
    {12522, {.years = 2004}, MapCompanion({{10, 23}})},
    {{12522, 12526, 12537}, {.years = k1996To1997}, MapCompanion({{8, 10}})},
    {12766, {.changedIn = 1020, .companion = 1}, Do({CutCompanion(), OpenSlip(18, 13515)})},
    {{13186, 13569}, {.years = k1996To1997, .companion = 1, .groupValue = {5, 6, 15}},
     SetCompanion(4)},
    {{13186, 13569}, {.years = k1996To1997, .companion = 1, .groupValue = {Between(12, 14)}},
     SetCompanion(5)},
    {13523, {}, RememberOwner},
    {13528, {.changedIn = 1222}, AddYearTo14138},
    {14621, {.years = From(2017), .changedIn = 3111, .companion = 8}, KeepAmount()},
    {{14922, 14924}, {.years = From(2015), .changedIn = 2920}, AppendCode(13)},
    {14927, {.years = From(2016), .changedIn = 3012}, AppendCode(1)},
    {17038, {.changedIn = 1020, .value = 2},
     IfNextIs({12095, 13783}, Become(kw::InvestmentSlip, "19"))},

    // The rows of 13404.
    {{13351, 13352, 13408, 13930}, {.years = k1996To1997, .groupValue = 1},
     MoveToBucket(11, Merge::kByCode)},
    {13351, {.otherwise = true, .changedIn = 1108, .companion = 16}, Renumber(13352)},
    {13351, {.otherwise = true, .record = Between(1108, 1419), .program = From(1400)},
     SumRunAs(22, {Between(9, 13), Between(17, 19), 21})},
    {13351, {.years = From(2017), .changedIn = 3111}, SumRunAs(3, {8, 22})},
    {13352, {.otherwise = true, .changedIn = 1108, .companion = 0}, AppendCode(20)},

    // Amounts by year.
    {12074, {.record = UpTo(1429), .program = From(1400), .value = 1999}, Derive14243},
    {12075, {.years = From(2016), .record = UpTo(2922), .program = From(2921)}, Derive15947},
    {15947, {.years = From(2016), .record = UpTo(2931), .program = From(3001), .companion = 2},
     Do({KeepAmount(), InsertBefore({{16139, "1"}})})},
    {15947, {.otherwise = true, .years = From(2016), .record = UpTo(2931), .program = From(3001)},
     KeepAmount()},
    {13995, {.years = From(2004), .record = Between(1801, 1810), .value = {3, 4, 6}},
     RenumberAhead(RunOf13996, {{13996, 14567}})},
    {13995, {.years = From(2008), .changedIn = 2133, .value = 6}, Divide14567ByYear},
    {14143, {.record = UpTo(1419), .program = From(1400)}, RerouteRowOf14143},
    {14143, {.otherwise = true, .years = From(2008), .record = UpTo(2133), .program = From(2133)},
     PlaceAmounts14567},
    {14148, {.record = UpTo(1620)}, IfNextIs(kColumn6, DeleteNext)},
    {14396, {.years = From(2004), .record = UpTo(1820)}, CarryRestOf14453},
    {14591, {.years = From(2004), .record = UpTo(1820), .groupValue = 6}, DropWithColumns()},

    // Columns that have become keywords.
    {12478, {.changedIn = 1301}, TurnColumnInto(14217)},
    {13628, {.changedIn = 1301}, TurnColumnInto(14216)},
    {13616, {.years = From(2004), .changedIn = 1736}, TurnColumnInto(14580)},
    {13706, {.years = From(2004), .changedIn = 1736}, TurnColumnInto(14589)},
    {13979, {.years = From(2006), .record = UpTo(2001), .program = From(1936)}, Derive14910},
    {14032, {.years = From(2006), .record = UpTo(2001), .program = From(1936)},
     InProvince(kProvinceQuebec, Derive14902)},
    {kw::EmploymentIncome, {.changedIn = 1312}, TurnColumnInto(kw::QuebecEarnings)},

    // Codes.
    {11015, {.changedIn = 1312, .value = {Between(1901, 1998)}}, SetText("2")},
    {11015, {.changedIn = 1312, .value = {From(1999)}}, SetText("1")},
    {12633, {.years = k1995To1996}, MapValue({{5, 14}, {10, 14}, {6, 12}})},
    {12633, {.years = From(2017), .changedIn = 3111}, MapValue({{5, 10}, {8, 11}})},
    {13304, {.changedIn = 1020, .companion = 0}, AppendCodeOfProvince},
    {13800, {.changedIn = 1020, .companion = 0}, AppendCode(1)},
    {14200, {.changedIn = 1501}, AppendCode(2)},
    {14246, {.years = 2004}, MapValue({{19, 12}, {20, 13}})},
    {{14270, 14360}, {.years = From(2003), .record = UpTo(1622)},
     MapCompanion({{16, 1999}, {17, 2000}, {18, 2001}, {19, 2002}})},
    {14275, {.years = 2016, .record = UpTo(2922), .program = From(3005)},
     MapCompanion({{2015, 32}})},
    {14356, {.years = From(2004), .changedIn = 1726},
     MapValue({{231000, 236000}, {231210, 236110}, {231300, 237000}, {232000, 238990},
               {232110, 238910}, {232200, 238100}, {232300, 238190}, {232310, 238140},
               {232320, 238150}, {232330, 238160}, {232340, 238170}, {232400, 238390},
               {232410, 238310}, {232420, 238340}, {232430, 238330}, {232440, 238310},
               {232450, 238320}, {232460, 238350}, {232510, 238210}, {232520, 238220},
               {232910, 238990}, {232920, 238990}})},
    {14576, {.years = From(2019), .changedIn = 3303, .companion = {Between(1, 9999)}},
     MultiplyCompanionBy100},
    {{15448, 15453}, {.years = From(2010), .record = UpTo(2410), .program = From(2401)},
     CutCompanion()},

    // Dates and texts.
    {12685, {.years = k1995To1996, .value = {From(1991)}}, MakeDateOfYear},
    {{14561, 15053}, {.record = UpTo(1620)}, ConvertOemText},
    {14561, {.years = From(2004), .record = UpTo(1735)}, PutDateBeforeText(14561)},
    {15053, {.years = From(2004), .record = UpTo(1735)}, PutDateBeforeText(15053)},

    // What is no longer kept.
    {10003, {}, DropWithColumns()},
    {12778, {.years = From(2010), .record = UpTo(2400)}, DropWithColumns()},
    {12778, {.years = 2011, .record = UpTo(2414)}, DropWithColumns()},
    {14150, {.changedIn = 1512}, Do({SetText("2"), JoinRowsOf14150})},
    {14170, {.record = UpTo(2319), .program = From(2200)}, LimitRowsOf14170},
    {{14171, 14172, 14173}, {.record = UpTo(2319), .program = From(2200)}, RemoveRepeatsIn14170},
};
// clang-format on

}  // namespace

void KwRdrT1::ConvertRec() {
  // The table comes first, so the step after it works on the record as the rules have left it,
  // with its new number and text. Swapping the two would show MoveDateToTaxYear the old form.
  kRules.Apply(*this);
  // Stands outside the table, so it is called for each record that comes through here, whether or
  // not a rule applied. Conditions on when a date moves are therefore its own business and cannot
  // be read from the guards above.
  MoveDateToTaxYear(*this);
}

}  // namespace kvw1z
