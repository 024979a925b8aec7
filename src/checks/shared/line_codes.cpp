/*
 * Goes through the rows of 23200 and holds the line codes of each against lists chosen by the
 * row's code and the tax year, then against one another for repeats. The findings are errors
 * placed at the 23210 value itself.
 */
#include "checks/shared/line_codes.h"

#include "checks/base/vocabulary.h"
#include "checks/shared/repeats.h"

namespace kvw1z {
namespace {

constexpr int kRowKind = 23200;
constexpr int kLine = 23210;  // its value is the line code, its companion the amount

struct LineCodeLists {
  int rowKind;
  Interval years;
  Codes forbidden;
  Codes neverNegative;
};

// A row kind without an entry for the tax year is still checked for repeats, but for nothing else.
constexpr LineCodeLists kLists[] = {
    {.rowKind = 1, .years = From(2002), .forbidden = {}, .neverNegative = {410, 430, 460, 465}},
    {.rowKind = 2,
     .years = From(2000),
     .forbidden = {101, 107, 108, 112, 113, 222, 231, 233, 315, Between(340, 342), 344, 345,
                   Between(402, 406), 411, 413, 416, 417},
     .neverNegative = {Between(103, 108), Between(110, 127), 199, Between(201, 238), 290,
                       Between(300, 316), 346, 390, Between(401, 411), 413, 414, 416, 417}},
};

void PostAtLine(Chk& chk, const KwDataItem& line, int message) {
  chk.Post(kError1, PosOf(kLine, line.row, line.subRow), message);
}

void CheckLine(Chk& chk, const KwDataItem& line, const LineCodeLists& lists) {
  // A forbidden code gets 1058 alone. In a row of kind 2, code 315 with a negative amount is in
  // both lists, yet 1059 is not posted.
  if (lists.forbidden.Contains(line.Number()))
    PostAtLine(chk, line, 1058);
  else if (line.companion.starts_with('-') && lists.neverNegative.Contains(line.Number()))
    PostAtLine(chk, line, 1059);
}

void CheckRow(Chk& chk, const KwDataItem& kind) {
  const ValueList lines = Row(kind).Values(kLine);
  const Repeats repeats(lines, &KwDataItem::Number);
  for (const KwDataItem& line : lines) {
    if (chk.IsFull(kError1)) return;
    for (const LineCodeLists& lists : InTaxYear(kLists))
      if (lists.rowKind == kind.Code()) CheckLine(chk, line, lists);
    // Looking only at later lines keeps the first of them free of findings.
    for (const KwDataItem& repeat : repeats.After(line)) PostAtLine(chk, repeat, 750);
  }
}

}  // namespace

void CheckLineCodes23200(Chk& chk) {
  for (const KwDataItem& kind : Values(kRowKind)) CheckRow(chk, kind);
}

}  // namespace kvw1z
