/*
 * Turns the tables of old slips into slips of one kind, told apart by a type number. Rules for the
 * head records write that type, and rules for the amounts choose a new keyword and code, often
 * from groupValue, which BeginGroup took from the old head before it was rewritten. ConvertOldSlip
 * runs them on the current record by its former keyword, since the record may have been renumbered
 * by then. Only the rows of 12309 depend on the row before them, through prevGroupValue.
 */
#include "keywords/records/t1/old_slips.h"

#include "keywords/dictionary/keyword_numbers.h"
#include "keywords/records/reader/rule_table.h"
#include "keywords/records/t1/t1_actions.h"

namespace kvw1z {
namespace {

// These codes also decide where a 12111 goes: with them it takes the code along to 13537, and
// otherwise it becomes a 13528.
constexpr Codes kCodesOfType21 = {Between(8, 10)};

Action BecomeSlip(int type) { return Become(kw::InvestmentSlip, std::to_string(type)); }

// The code of the old slip's head becomes that of the amount.
Action AppendGroupValue(int kw) {
  // The inner action is built when the rule runs, because groupValue differs from group to group
  // while the table is built once. A 13007 in a group of value 7 goes to 13209 with code 7.
  return [kw](KwRdr& reader) { AppendCode(reader.groupValue, kw)(reader); };
}

// An amount of a code that is not in the map keeps the number, and loses the rest of its companion.
Action RecodeAs(int kw) {
  return [kw](KwRdr& reader) {
    const NumberMap codes = {{7, 6}, {11, 2}, {12, 5}, {21, 12}};
    // The code is looked up once, not repeatedly: 21 becomes 12 and does not go on to 5. A code
    // outside the map, such as 30, stays 30.
    const int code = reader.Current().CompanionCode();
    SetCompanion(codes.Find(code).value_or(code), kw)(reader);
  };
}

Action MoveAmountByCompanion(NumberMap kws) {
  // The map is moved into the action, which outlives this call as part of the table.
  return [kws = std::move(kws)](KwRdr& reader) {
    const std::optional<int> kw = kws.Find(reader.Current().CompanionCode());
    // A code without an entry leaves the record untouched. For a 13086, code 2 leads to 16245,
    // while code 3 has no entry and changes nothing.
    if (kw) KeepAmount(kw.value())(reader);
  };
}

// The amount keeps its keyword, so each later load brings it here again.
void GiveCode0Once(KwRdr& reader) {
  // This catches each 13001 or 13007 whose groupValue no earlier rule takes. The appended 0 is
  // itself a companion, so the test fails at the next load and no second 0 is added.
  if (reader.Current().Companion().empty()) AppendCode(0)(reader);
}

// The sign is put before the whole text, so the digits are not reformatted and a code behind the
// amount is kept.
void Negate(KwRdr& reader) { reader.Current().SetText('-' + reader.Current().Text()); }

// Successive rows of 12309 share a slip: one of type 21, or one of type 25 with an instance each.
void JoinRowOf12309(KwRdrT1& reader) {
  // Take rows of 1, 2, 8 and 3, with 0 before them. The 1 opens a slip of type 25 and the 2 joins
  // it with an instance of its own. The 8 becomes a slip of type 21, and the 3 opens a new slip of
  // type 25, because 8 came before it.
  const int previous = reader.prevGroupValue;
  if (kCodesOfType21.Contains(reader.groupValue) && !kCodesOfType21.Contains(previous))
    BecomeSlip(21)(reader);
  else
    Do({OpenInstance(), IsOneOf(previous, {0, 8}) ? OpenSlip(25, 13523) : Renumber(13523)})(reader);
  reader.DropGroupEnd();
  // This must come last, as the choice above compares the row with the one before it.
  reader.prevGroupValue = reader.groupValue;
}

// clang-format off
const RuleTable<KwRdrT1> kRules = {
    // The heads.
    {{12146, 12975, 12981, 12987, 12993, 13011, 13023, 13029}, {}, BecomeSlip(7)},
    {13005, {}, BecomeSlip(8)},
    {12999, {}, BecomeSlip(9)},
    {12968, {}, BecomeSlip(10)},
    {12154, {.value = 2}, BecomeSlip(21)},
    {12154, {.otherwise = true}, BecomeSlip(25)},
    {12309, {}, JoinRowOf12309},
    {15739, {.years = From(2016), .changedIn = 3012}, BecomeSlip(37)},
    {17002, {.value = 1}, BecomeSlip(12)},
    {17002, {.otherwise = true, .value = 4}, BecomeSlip(5)},
    {17002, {.otherwise = true, .value = 9}, BecomeSlip(13)},
    {17002, {.otherwise = true, .value = {2, 3, Between(5, 8)}}, BecomeSlip(4)},
    {17002, {.otherwise = true}, BecomeSlip(0)},

    // Amounts that stood alone, and get a slip of their own.
    {12328, {}, OpenSlip(24, 13539)},
    {12473, {}, OpenSlip(23, 13547)},
    {13162, {}, Do({Negate, AppendCode(4), OpenSlip(22, 13536)})},
    {13173, {}, Do({AppendCode(1), OpenSlip(22, 13536)})},
    {13316, {}, Do({SetCompanion(1), OpenSlip(7, 14058)})},

    // Amounts that go by the code of the head.
    {12111, {.groupValue = kCodesOfType21}, AppendGroupValue(13537)},
    {12111, {.otherwise = true}, Renumber(13528)},
    {12445, {.groupValue = {1, 6}}, AppendCode(1, 13905)},
    {12446, {.groupValue = {1, 3, 6, 12}}, AppendCode(12, 13905)},
    {12446, {.groupValue = 2}, AppendCode(7, 13905)},
    {12447, {.groupValue = {1, 4, 6, 13}}, AppendCode(1)},
    {12448, {.groupValue = {1, 3, 6, 12}}, AppendCode(12)},
    {12448, {.groupValue = {4, 13}}, AppendCode(2)},
    {12448, {.groupValue = 2}, AppendCode(7)},
    {{12447, 12448}, {}, Renumber(13907)},
    {12971, {.groupValue = {Between(1, 5)}}, AppendGroupValue(13217)},
    {12971, {.otherwise = true}, AppendCode(0, 12968)},

    {12977, {.groupValue = 1}, AppendCode(1, 13202)},
    {12983, {.groupValue = {1, 2}}, AppendCode(2, 13202)},
    {12989, {.groupValue = {1, 2}}, AppendGroupValue(13209)},
    {12995, {.groupValue = 1}, AppendCode(3, 13209)},
    {12995, {.groupValue = 2}, AppendCode(4, 13209)},
    {{12977, 13013}, {.groupValue = 2}, AppendCode(29, 12432)},
    {13013, {.groupValue = 1}, AppendCode(3, 13202)},
    {13013, {.groupValue = 3}, AppendCode(4, 13202)},
    {13013, {.groupValue = 5}, AppendCode(19, 12432)},
    {13025, {.groupValue = 3}, AppendCode(1, 12432)},
    {13025, {.groupValue = {5, 6}}, AppendGroupValue(13202)},
    {13031, {.groupValue = {Between(1, 4)}}, AppendGroupValue(13205)},
    {{12977, 12983, 12989, 12995, 13013, 13025, 13031}, {.otherwise = true}, DropWithColumns()},

    {13001, {.groupValue = {1, 6, 14, 17}}, AppendCode(1, 13214)},
    {13001, {.groupValue = {3, 4, 7}}, AppendGroupValue(13214)},
    {13001, {.groupValue = {2, 11}}, AppendGroupValue(13983)},
    {13001, {.groupValue = 18}, Do({Negate, AppendCode(9, 12432)})},
    {13007, {.groupValue = 1}, AppendCode(5, 13209)},
    {13007, {.groupValue = 7}, AppendGroupValue(13209)},
    {13007, {.groupValue = {3, 4, 11}}, AppendGroupValue(13210)},
    {13007, {.groupValue = {5, 6, 8, 9}}, AppendGroupValue(13211)},
    {13007, {.groupValue = {2, 10}}, AppendGroupValue(13212)},
    {13007, {.groupValue = 13}, Do({Negate, AppendCode(9, 12432)})},
    {{13001, 13007}, {.otherwise = true}, GiveCode0Once},

    // Amounts that go by their own code.
    {12477, {}, RecodeAs(13905)},
    {12496, {}, RecodeAs(13920)},
    {12514, {.companion = {3, 4}}, Renumber(13207)},
    {12514, {.otherwise = true}, DropWithColumns()},
    {{12756, 12758, 12841}, {.companion = 1}, MoveToBucket(3, Merge::kByCode)},
    {{12756, 12758, 12841}, {.companion = 2}, MoveToBucket(4, Merge::kByCode)},
    {{12756, 12758, 12841}, {.companion = 3}, MoveToBucket(5, Merge::kByCode)},
    {{12756, 12758, 12841}, {.otherwise = true}, MoveToBucket(6)},
    {13086, {.years = From(2017), .record = UpTo(310), .program = From(3031)},
     MoveAmountByCompanion({{1, 16244}, {2, 16245}, {4, 16246}, {5, 16247}, {7, 16250},
                            {10, 16249}})},
    {13360, {.companion = 2}, SetCompanion(17, 12432)},
    {13360, {.otherwise = true}, SetCompanion(23, 12432)},
    {14413, {.years = From(2017), .changedIn = 3111},
     MoveAmountByCompanion({{1, 16251}, {2, 16252}})},

    // The rest.
    {12465, {}, AppendCode(5, 13905)},
    {13384, {}, InsertBefore({{13320, "2"}})},
};
// clang-format on

}  // namespace

// Rules for one keyword apply in table order, so a 12447 in a group of value 4 first gets code 1
// and then moves to 13907. A rule with otherwise takes what the earlier rules for its keyword
// left, and therefore has to stay behind them.
void ConvertOldSlip(KwRdrT1& reader, int oldKw) { kRules.Apply(reader, oldKw); }

}  // namespace kvw1z
