/*
 * Checks that the financial statements a return needs are present, that its balance sheets
 * balance, and that single lines have plausible amounts. The checks of statements look up each one
 * by its code and compare sums taken from the GifiTable. The checks of lines walk the stored
 * values of kw::GifiLine instead, where a line's number is the companion of its amount. Several
 * findings have no statement to attach to and go to the first value of kw::Gifi, so that value
 * must exist before they run.
 */
#include "checks/base/vocabulary.h"
#include "checks/shared/gifi_rules.h"

namespace kvw1z {
namespace {

// The codes of kw::GifiStatement.
enum Statement { kBalance = 1, kOpeningBalance, kIncome, kFurtherIncome, kSummary, kStatement6 };

constexpr int kAssets = 2599;
constexpr int kLiabilities = 3499;
constexpr int kShareholderEquity = 3620;

// The line that holds equity depends on the return type and year. The years do not overlap, so
// exactly one row applies to a session: for a partnership, 3630 in 2014 and 3575 in 2015.
constexpr struct {
  int line;
  int message;
  GifiYears years;
} kEquityLines[] = {
    {kShareholderEquity, 1097, T2Only()},
    {3630, 1190, T5013Only(Before(2015))},
    {3575, 1185, T5013Only(From(2015))},
};

// Rows without years hold for both return types.
constexpr struct {
  Codes lines;
  ChkPostType type;
  int message;
  GifiYears years;
} kNeverNegative[] = {
    {9282, kWarning2, 1061},    {8089, kWarning2, 1071, T2Only()},
    {kAssets, kWarning2, 1072}, {{Between(8300, 8303)}, kWarning2, 837, T2Only(From(2016))},
    {9650, kNotice9, 1101},
};

constexpr struct {
  int line;
  int receivable;
  int message;
} kAllowances[] = {{1061, 1060, 1142}, {1063, 1062, 1148}, {1065, 1064, 1149}};

const KwDataItem* Find(Statement statement) { return KwFindCode(kw::GifiStatement, statement); }

// The first value of kw::Gifi is dereferenced untested, so callers must know that there is one.
// CheckGifiStatements makes sure of it.
void PostAtGifi(Chk& chk, ChkPostType type, int message) {
  chk.PostNode(type, *KwFirstNode(kw::Gifi), message);
}

// There is a balance sheet, whose assets equal its liabilities and equity.
void CheckBalanceSheet(Chk& chk, const GifiTable& table) {
  const KwDataItem* sheet = Find(kBalance);
  // Without the sheet there is nothing to attach a difference to, so the sums are not compared.
  if (!sheet) return PostAtGifi(chk, kNotice9, 1094);
  for (const auto& equity : kEquityLines)
    if (equity.years.IncludeSession() &&
        !IsSameAmount(GifiSum(table, {kAssets}), GifiSum(table, {kLiabilities, equity.line})))
      chk.PostNode(kNotice9, *sheet, equity.message);
}

void CheckOpeningBalanceSheet(Chk& chk, const GifiTable& table) {
  const KwDataItem* sheet = Find(kOpeningBalance);
  // A missing opening sheet is no finding here; RequireOpeningBalanceSheet decides when one is
  // needed.
  if (sheet && !IsSameAmount(GifiSumOpening(table, {kAssets}),
                             GifiSumOpening(table, {kLiabilities, kShareholderEquity})))
    chk.PostNode(kNotice9, *sheet, 1162);
}

// There is an income statement; a corporation's summary needs a further one too.
void CheckIncomeStatements(Chk& chk) {
  if (!Find(kIncome)) PostAtGifi(chk, kNotice9, 1095);
  // A corporation with a summary but no income statement draws both 1095 and 1166.
  if (g_ReturnType == RT_T2 && Find(kSummary) && !(Find(kIncome) && Find(kFurtherIncome)))
    PostAtGifi(chk, kNotice9, 1166);
}

// Codes 2 to 7 of 26906 need its code 1, which for a corporation needs 26912 from 2016.
void CheckCodes26906(Chk& chk) {
  if (const KwDataItem* first = KwFindCode(26906, 1)) {
    if (T2Only(From(2016)).IncludeSession() && !KwExists(26912))
      chk.PostKwRow(kWarning6, 26912, first->row, kMsgRequired);
    // With code 1 present, the other codes need no look.
    return;
  }
  // The codes are tried in ascending order and the first hit ends the search: with 3 and 5 but no
  // 1, only 3 is reported.
  for (const int code : {2, 3, 4, 5, 6, 7})
    if (const KwDataItem* value = KwFindCode(26906, code))
      return chk.PostNode(kWarning2, *value, 1096);
}

// There is a statement of code 6, for which codes 2 and 4 of 27353 need 26905.
void CheckStatement6(Chk& chk) {
  const KwDataItem* statement = Find(kStatement6);
  if (!statement) return PostAtGifi(chk, kNotice9, 1022);
  for (const KwDataItem& value : Values(27353))
    if (IsOneOf(value.Code(), {2, 4}) && !KwExists(26905)) chk.PostNode(kNotice9, *statement, 1023);
  // Reached only when the statement of code 6 exists; without it, 26906 is not examined.
  CheckCodes26906(chk);
}

// Code 1 of 20507 in a corporation's jurisdiction 1 calls for an opening balance sheet.
void RequireOpeningBalanceSheet(Chk& chk) {
  const KwDataItem* jurisdiction = KwFindCode(kw::Jurisdiction, 1);
  if (jurisdiction && Row(*jurisdiction).HasCode(20507, 1) && !Find(kOpeningBalance))
    PostAtGifi(chk, kNotice10, 1031);
}

void CheckSign(Chk& chk, const KwDataItem& line) {
  // The sign is read from the text, before any conversion to a number.
  if (!line.value.starts_with('-')) return;
  for (const auto& rule : kNeverNegative)
    if (rule.lines.Contains(line.CompanionNumber()) && rule.years.IncludeSession())
      chk.PostNode(rule.type, line, rule.message);
}

// The first line with that number in the row counts. No value means that the line is absent, which
// differs from an amount of zero.
std::optional<double> Kw26904AmountByCode(int gifiCode, const Row& row) {
  for (const KwDataItem& line : row.Values(kw::GifiLine))
    if (line.CompanionNumber() == gifiCode) return line.Amount();
  return std::nullopt;
}

void CheckAllowance(Chk& chk, const KwDataItem& line) {
  for (const auto& allowance : kAllowances) {
    if (line.CompanionNumber() != allowance.line) continue;
    const std::optional<double> receivable = Kw26904AmountByCode(allowance.receivable, Row(line));
    // An allowance equal to its receivable passes, and one without a receivable in its row is not
    // judged.
    if (receivable && line.Amount() > *receivable) chk.PostNode(kNotice9, line, allowance.message);
  }
}

bool CallsFor22200(const KwDataItem& line) {
  // The same lines in another statement, such as the opening balance sheet, do not count.
  return IsOneOf(line.CompanionNumber(), {3700, 3701}) &&
         NodeCode(Instance(line).Owner()) == kBalance;
}

}  // namespace

void CheckGifiStatements(Chk& chk, const GifiTable& table) {
  // This guard also protects PostAtGifi, which the checks below rely on.
  if (!KwExists(kw::Gifi)) return;
  CheckBalanceSheet(chk, table);
  CheckOpeningBalanceSheet(chk, table);
  CheckIncomeStatements(chk);
  CheckStatement6(chk);
  if (g_ReturnType == RT_T2) RequireOpeningBalanceSheet(chk);
}

void CheckGifiLines(Chk& chk) {
  // Cleared after the first finding, so that a return with both 3700 and 3701 is asked for 22200
  // once.
  bool mayAskFor22200 = T2Only(From(2021)).IncludeSession() && !KwExists(22200);
  for (const KwDataItem& line : Values(kw::GifiLine)) {
    CheckSign(chk, line);
    CheckAllowance(chk, line);
    if (mayAskFor22200 && CallsFor22200(line)) {
      chk.PostKw(kWarning6, 22200, 588);
      mayAskFor22200 = false;
    }
  }
}

}  // namespace kvw1z
