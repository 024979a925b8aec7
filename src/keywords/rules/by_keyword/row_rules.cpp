/*
 * Decides, for the keywords listed in its table, whether they apply at a position, judging mainly
 * by the other values of the same row. Each entry pairs keywords with a stateless predicate;
 * keyword_rules.cpp indexes the entries by keyword through RowRules and calls the one it finds
 * with a Here built for the position. A few predicates also read the session, row 1, or a keyword
 * without regard to row. Predicates that begin with underController pass at once when a yes/no
 * controller has already allowed the line. A keyword belongs in a single entry, as the index keeps
 * just the first it meets.
 */
#include "keywords/rules/by_keyword/tables.h"
#include "keywords/store/client_facts.h"
#include "keywords/store/value_table.h"

namespace kvw1z {
namespace {

// A row without a province of its own is in that of the return.
bool IsInQuebec(const Row& row, int provinceKw) {
  // The row's own province wins in both directions: code 1 counts as Quebec on a return from
  // elsewhere, and code 2 as outside it on a Quebec return. The entry for 12850 and its companions
  // takes this answer, the one for 13908, 13909 and 17033 its negation, both by the employment
  // province, so in one row exactly one of the two groups passes.
  return row.Has(provinceKw) ? row.Code(provinceKw) == 1 : IsQuebecReturn();
}

// The choice goes by presence, not by code: once the row has 15661, its 14260 is not looked at.
// With 15661 at 5 and 14260 at 20 the keyword is refused; without the 15661, the 20 lets it
// through.
bool Applies14261(const Here& at) {
  return IsOneOf(at.row.Code(at.row.Has(15661) ? 15661 : 14260), {4, 20, 22, 33, 36, 44});
}

// Either keyword is enough alone: 20530 at 1 or 8, or 27036 at 1 whatever 20530 holds. The entry
// for 20551 and 20570 calls this too and adds 20560 at 1, so a change here reaches those keywords
// as well.
bool Applies20531(const Here& at) {
  return IsOneOf(at.row.Code(20530), {1, 8}) || at.row.Code(27036) == 1;
}

// Narrower than Applies20531: 27036 at 1 helps only beside 20530 at 4, 5, 7 or 9. With 20530 at 2
// and 27036 at 1, 20531 applies and 22215 does not.
bool Applies22215(const Here& at) {
  const int code = at.row.Code(20530);
  return IsOneOf(code, {1, 8}) || (IsOneOf(code, {4, 5, 7, 9}) && at.row.Code(27036) == 1);
}

bool Applies27795(const Here& at) {
  // The ranges name the codes that rule the keywords out, so the gaps let them in: 5, 6, 73, 93 to
  // 302 and whatever lies above 600. A new code of 23200 outside the ranges is allowed until it is
  // added here.
  return !IsOneOf(at.row.Code(23200),
                  {Between(1, 4), Between(7, 72), Between(74, 92), Between(303, 600)});
}

// With 30705 at 1 there are two ways in. Trust province 2, 18 or 19 is enough at once; with
// another, such as 5, the keyword waits for 30798 to hold 1. Applies30798 tests the same three
// codes the other way round, so the two lists have to change together.
bool Applies30758(const Here& at) {
  // The trust province comes from row 1, while 30705 and 30798 are read in the row asked about,
  // which may be another.
  return at.row.Code(30705) == 1 &&
         (at.row.Code(30798) == 1 || IsOneOf(Row(1).Code(kw::TrustProvince), {2, 18, 19}));
}

bool Applies30798(const Here& at) {
  // HasOtherCode wants a value to be there, so 30798 does not apply while row 1 has no trust
  // province.
  return at.row.Code(30705) == 1 && HasOtherCode(Row(1), kw::TrustProvince, {2, 18, 19});
}

// clang-format off
constexpr KeywordRule kRules[] = {
    {{12401, 12402, 12404, 12406, 12407, 12408, 12424, 12425, 12426, 12470},
     [](const Here& at) { return at.underController || at.row.HasAny({12944, 12467}); }},
    {{12474}, [](const Here& at) { return at.row.Code(12742) != 7; }},
    {{12490, 12534, 14922, 14923, 14924, 14925, 14926},
     [](const Here& at) { return at.row.HasCode(12487, {1, 4}); }},
    {{12521}, [](const Here& at) { return at.row.Code(12002) != 6 || KwExists(12174); }},
    {{12850, 12851, 12885, 13096, 13141, 13514, 13799, 14232, 14562, 14563, 14564, 14833, 14834,
      14967, 16213, 16214, 16215, 17034},
     [](const Here& at) { return IsInQuebec(at.row, kw::EmploymentProvince); }},
    {{13184}, [](const Here& at) { return IsInQuebec(at.row, 13361); }},
    {{13286}, [](const Here& at) { return at.underController || at.row.HasCode(13277, 5); }},
    {{13339}, [](const Here& at) { return IsOneOf(at.row.Code(12742), {4, 6}); }},
    {{13361},
     [](const Here& at) {
       // Slip codes 2 and 3 rule 13361 out unless 12174 exists. KwExists is given no position, so
       // the 12174 that lifts the bar need not stand in this row. The entry for 12521 makes the
       // same exception for code 6 of 12002.
       return !IsOneOf(at.row.Code(kw::InvestmentSlip), {2, 3}) || KwExists(12174);
     }},
    {{13705}, [](const Here& at) { return at.row.HasCode(14537, 4); }},
    {{13843}, [](const Here& at) { return !at.row.HasCode(12009, 1); }},
    {{13908, 13909, 17033},
     [](const Here& at) { return !IsInQuebec(at.row, kw::EmploymentProvince); }},
    {{13941}, [](const Here& at) { return at.underController || at.row.HasCode(13277, 14); }},
    {{14213}, [](const Here& at) { return at.row.HasCode(14212, 1); }},
    {{14227}, [](const Here& at) { return !IsOneOf(at.row.Code(14228), {14, 17}); }},
    {{14261}, Applies14261},
    {{14362, 14773}, [](const Here& at) { return at.row.Code(14361) > 2; }},
    {{14414}, [](const Here& at) { return at.row.Code(14190) == 6; }},
    {{14511}, [](const Here& at) { return !at.row.HasCode(14511, 4); }},
    {{14520}, [](const Here& at) { return at.row.HasCode(14530, {1, 3, 4}); }},
    {{14536}, [](const Here& at) { return at.row.HasCode(13760, 2); }},
    {{14549}, [](const Here& at) { return !at.row.HasCode(14548, 17); }},
    {{14556}, [](const Here& at) { return at.row.HasCode(11034, 1); }},
    {{14594}, [](const Here& at) { return at.row.HasCode(14565, 1); }},
    {{14596}, [](const Here& at) { return at.row.HasCode(14595, 2); }},
    {{14609},
     [](const Here& at) { return at.row.HasAny({14604, 14605, 14606, 14607, 14615, 14616}); }},
    {{14611}, [](const Here& at) { return at.row.HasCode(14530, 8); }},
    {{14620}, [](const Here& at) { return at.row.HasCode(14327, 1); }},
    {{14713}, [](const Here& at) { return at.row.HasCode(14551, 1); }},
    {{14927, 14928, 14929, 14930, 14931, 14933, 14935, 14936, 16767, 17168, 17169},
     [](const Here& at) { return at.row.HasCode(12487, 2); }},
    {{15196, 15197, 16362},
     [](const Here& at) { return at.row.HasCode(14558, 5) && at.row.Has(13436); }},
    {{16142, 16309}, [](const Here& at) { return at.row.HasCode(14548, 17); }},
    {{16346}, [](const Here& at) { return at.row.HasCode(12002, 7) && at.row.HasCode(13529, 1); }},
    {{16438}, [](const Here& at) { return HasOtherCode(at.row, 16437, 16); }},
    {{16447}, [](const Here& at) { return HasOtherCode(at.row, 16446, 16); }},
    {{16463}, [](const Here& at) { return HasOtherCode(at.row, 16462, 16); }},
    {{16468, 16469}, [](const Here& at) { return at.row.Code(16462) == 16; }},
    {{16470, 16471}, [](const Here& at) { return at.row.Code(16446) == 16; }},
    {{16472, 16473}, [](const Here& at) { return at.row.Code(16437) == 16; }},
    {{16817}, [](const Here& at) { return HasCodeBeside(at.pos, 16816, 2); }},

    {{20531, 20532, 20550, 20580}, Applies20531},
    {{20551, 20570}, [](const Here& at) { return at.row.Code(20560) == 1 && Applies20531(at); }},
    {{20950, 20960, 27159}, [](const Here& at) { return at.underController || at.row.Has(20900); }},
    {{21109}, [](const Here& at) { return at.row.Code(20530) == 8 && at.row.Code(27521) == 2; }},
    {{21140, 21150, 21160, 21170, 21180},
     [](const Here& at) { return at.underController || IsOneOf(at.row.Code(21100), {6, 13}); }},
    {{21355, 21357}, [](const Here& at) { return at.underController || at.row.Has(21350); }},
    {{21850}, [](const Here& at) { return !IsOneOf(at.row.Code(21845), {2, 4, 7}); }},
    {{21870}, [](const Here& at) { return !IsOneOf(at.row.Code(21845), {1, 2, 7}); }},
    {{22215, 22216, 27364}, Applies22215},
    {{22504}, [](const Here& at) { return at.row.HasCode(22503, 1) || at.row.HasCode(27785, 1); }},
    {{23093}, [](const Here& at) { return at.row.HasCode(27420, 1); }},
    {{23160}, [](const Here& at) { return at.row.HasCode(23100, 1) || at.row.HasCode(27785, 1); }},
    {{24195, 24197, 27160}, [](const Here& at) { return at.underController || at.row.Has(24190); }},
    {{27082}, [](const Here& at) { return at.row.HasCode(27105, {3, 9}); }},
    {{27173}, [](const Here& at) { return IsOneOf(at.row.Code(21845), {2, 4}); }},
    {{27323}, [](const Here& at) { return at.row.HasCode(22140, 5); }},
    {{27484}, [](const Here& at) { return at.row.HasCode(27273, {8, 9}); }},
    {{27523}, [](const Here& at) { return at.row.HasCode(27504, {1, 3}); }},
    {{27542, 27543, 27544, 27545, 27546, 27547, 27569, 27973, 27974, 27988, 27989},
     [](const Here& at) { return !IsOneOf(at.row.Code(27987), {1, 2, 4}); }},
    {{27633, 27638, 27639}, [](const Here& at) { return at.row.Code(26158) != 1; }},
    {{27661}, [](const Here& at) { return at.row.HasCode(27521, 4); }},
    {{27750, 27751}, [](const Here& at) { return !at.row.HasCode(27748, {1, 3}); }},
    {{27761, 27762}, [](const Here& at) { return !at.row.HasCode(27759, {2, 4}); }},
    {{27795, 27796, 27797}, Applies27795},
    {{27978, 27979, 27993}, [](const Here& at) { return at.row.Code(27991) != 2; }},
    {{27994, 27995}, [](const Here& at) { return at.row.Code(27991) != 1; }},
    {{28057}, [](const Here& at) { return at.row.Has(28056); }},
    {{28082}, [](const Here& at) { return at.row.HasCode(28081, 3); }},
    {{28182, 28183}, [](const Here& at) { return at.row.Code(28181) == 1; }},
    {{28274}, [](const Here& at) { return !at.row.HasAny({28007, 28008}); }},
    {{28938}, [](const Here& at) { return at.row.Values(28570).size() == 5; }},
    {{29152}, [](const Here& at) { return at.row.Has(29148) && at.row.HasCode(29295, 1); }},

    {{30042}, [](const Here& at) { return at.row.Code(30243) == 13; }},
    {{30044}, [](const Here& at) { return at.row.Code(30243) != 20; }},
    {{30124, 30131, 30230}, [](const Here& at) { return !at.row.Has(30146); }},
    {{30127}, [](const Here& at) { return KwNodeAtPos(PosOf(30146, at.pos.row)) == nullptr; }},
    {{30145, 30169, 30171, 30173, 30174, 30282},
     [](const Here& at) { return at.row.Code(30170) == 2; }},
    {{30219}, [](const Here& at) { return at.row.HasCode(30382, 2); }},
    {{30226}, [](const Here& at) { return at.row.Code(30221) == 1; }},
    {{30258}, [](const Here& at) { return at.row.HasCode(30351, 2); }},
    {{30261}, [](const Here& at) { return at.row.Code(30170) == 1; }},
    {{30263, 30266}, [](const Here& at) { return at.row.Code(30221) == 2; }},
    {{30277, 30279, 30280, 30360}, [](const Here& at) { return HasOtherCode(at.row, 30276, 36); }},
    {{30293, 30294, 30295, 30337}, [](const Here& at) { return HasOtherCode(at.row, 30292, 36); }},
    {{30388, 30802}, [](const Here& at) { return !at.row.HasCode(30382, 17); }},
    {{30398, 30399}, [](const Here& at) { return at.row.Code(14525) == 2; }},
    {{30500, 30501}, [](const Here& at) { return at.row.HasCode(30382, 17); }},
    {{30628}, [](const Here& at) { return at.row.Code(30243) == 20; }},
    {{30704}, [](const Here& at) { return at.row.HasCode(kw::TrustProvince, 19); }},
    {{30706}, [](const Here& at) { return at.row.HasCode(12489, 2) && at.row.Sum(30616) > 0; }},
    {{30732, 30733, 30734, 30735, 30736, 30737, 30738, 30739, 30740, 30752, 30753, 30827},
     [](const Here& at) { return HasCodeBeside(at.pos, 30731, 2); }},
    {{30749}, [](const Here& at) { return HasCodeBeside(at.pos, 30750, 1); }},
    {{30758}, Applies30758},
    {{30774}, [](const Here& at) { return at.row.HasCode(30778, 2); }},
    {{30798}, Applies30798},
    {{30888}, [](const Here& at) { return at.row.HasCode(30691, 2); }},
    {{31344}, [](const Here& at) { return at.row.HasCode(31343, 1); }},
    {{31381}, [](const Here& at) { return at.row.HasCode(31376, 2); }},
};
// clang-format on

}  // namespace

// The table has static storage, so both this span and the pointers to single entries that
// IndexRules keeps stay valid for the whole run. A table built inside the function would leave
// them dangling.
KeywordRules RowRules() { return kRules; }

}  // namespace kvw1z
