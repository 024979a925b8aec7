/*
 * Walks the rows of one table group and posts what they lack or repeat. Each row is taken cell by
 * cell: a linking cell leads on to the linked instance, whose cells are tested in turn, and unmet
 * cells of a row with a head go to PostMissing. Where the group has a key keyword, the codes of
 * each row are also kept in a table local to the call and compared with those of earlier rows.
 */
#include <algorithm>
#include <array>

#include "checks/base/field_pass.h"
#include "checks/base/required_levels.h"
#include "checks/base/vocabulary.h"
#include "keywords/dictionary/code_lists.h"
#include "keywords/dictionary/dictionary.h"
#include "keywords/rules/applicability.h"
#include "keywords/store/link_slots.h"
#include "keywords/store/value_table.h"

namespace kvw1z {
namespace {

std::string_view TextAt(const KwPos& pos) { return TextOf(KwNodeAtPos(pos)); }

// The level of an applicable cell that is missing or blank.
RequiredLevel UnmetLevel(const KwPos& cell) {
  // Not needed, filled and not applicable all come back as kNotRequired, which PostMissing
  // ignores, so callers can pass the result straight on.
  const RequiredLevel level = RequiredLevelAt(cell);
  const bool isUnmet = level != kNotRequired && IsBlank(TextAt(cell)) && PosIsApplicable(cell);
  return isUnmet ? level : kNotRequired;
}

void CheckInstance(Chk& chk, const KwDataItem& owner) {
  const KwLinkSlot* slot = KwLinkSlotAt(owner.linkSlot);
  if (!slot) return;
  const KwRange group = GetGroupRange(slot->linkedFirstIndex);
  // A slot without a linked row is tested as if its instance were the next new row: with a highest
  // row of 4, the cells of row 5 are looked at.
  const int row = slot->linkedRow != 0 ? slot->linkedRow : KwGroupMaxRow(group.first) + 1;
  for (int kwIndex = group.first; kwIndex <= group.last; ++kwIndex) {
    const KwPos cell{.kwIndex = kwIndex, .row = row, .linkSlot = owner.linkSlot};
    PostMissing(chk, UnmetLevel(cell), cell);
  }
}

void CheckCell(Chk& chk, const KwPos& cell, bool rowIsStarted) {
  // Links are followed even in a row without a head, whose own cells are not tested for missing
  // values.
  if (AttrOf(cell.kwIndex).Has(kFlagLinking) && KwNodeAtPos(cell))
    for (const KwDataItem& owner : ValuesOfIndexInRow(cell.kwIndex, cell.row))
      CheckInstance(chk, owner);
  if (!rowIsStarted) return;
  const RequiredLevel level = UnmetLevel(cell);
  // Code 11 in the row's jurisdiction turns any unmet level of 20020 into a warning. The message
  // still follows the level.
  const bool isOnlyWarned = level != kNotRequired && AttrOf(cell.kwIndex).kwNo == 20020 &&
                            Row(cell).HasCode(kw::Jurisdiction, 11);
  if (isOnlyWarned)
    chk.Post(kWarning6, cell, level == kElseNotice ? kMsgMissing : kMsgRequired);
  else
    PostMissing(chk, level, cell);
}

bool MayLackHead(int headIndex) {
  return AttrOf(headIndex).Kind() == kKindOptionalHead || GetKeywordDisplayType(headIndex) == 13;
}

void CheckRow(Chk& chk, KwRange group, int row) {
  const KwPos head{group.first, row};
  const bool isStarted = !TextAt(head).empty();
  bool hasValues = false;
  for (int kwIndex = group.first + 1; kwIndex <= group.last; ++kwIndex) {
    // Values are looked for only while the head is empty. Such a row gets one error at its head,
    // posted after the loop, in place of one for each missing cell.
    hasValues = hasValues || (!isStarted && !TextAt({kwIndex, row}).empty());
    CheckCell(chk, {kwIndex, row}, isStarted);
  }
  if (!isStarted && hasValues && !MayLackHead(group.first)) chk.Post(kError1, head, 449);
}

bool IsRowCode(int kwIndex) {
  return GetKeywordDisplayType(kwIndex) == kTypeCode && !AttrOf(kwIndex).Has(kFlagSubRows);
}

// The keyword at which two rows with the same codes are reported; 0 when the group allows them.
int DuplicateRowKey(KwRange group) {
  // The first code keyword with a dynamic list serves as the key; in a T1 return, list 20
  // qualifies too.
  for (int kwIndex = group.first; kwIndex <= group.last; ++kwIndex) {
    const int list = AttrOf(kwIndex).codeList;
    if (IsRowCode(kwIndex) && (IsDynamicCodeList(list) || (g_ReturnType == RT_T1 && list == 20)))
      return kwIndex;
  }
  return 0;
}

// The first three codes of each of a group's first ten rows.
class RowCodes {
 public:
  // Takes in the row, and gives the first earlier one that begins with its codes; 0 for none.
  int FindDuplicateRow(KwRange group, int row) {
    // Rows count from 1, so slot 0 stays unused and row 10 is the last to be stored or compared.
    if (row >= std::ssize(rows_)) return 0;
    const std::vector<int>& codes = rows_[row] = CodesOf(group, row);
    // A row matches when all its codes open the earlier row's list: 4, 7 after 4, 7, 2 is a
    // duplicate, but 4, 7, 2 after 4, 7 is not. Without the test for empty codes, a row that has
    // none would match any earlier row.
    for (int other = 1; other < row && !codes.empty(); ++other)
      if (std::ranges::mismatch(codes, rows_[other]).in1 == codes.end()) return other;
    return 0;
  }

 private:
  static std::vector<int> CodesOf(KwRange group, int row) {
    std::vector<int> codes;
    for (int kwIndex = group.first; kwIndex <= group.last && codes.size() < 3; ++kwIndex) {
      const KwDataItem* value = IsRowCode(kwIndex) ? KwNodeAtPos({kwIndex, row}) : nullptr;
      if (!value) continue;
      // A value whose number is 0 counts as the list's default code. Absent values and codes that
      // are not positive take no place, so the codes after them move up.
      const int code =
          value->Number() != 0 ? value->Number() : GetCodeListDefault(AttrOf(kwIndex).codeList);
      if (code > 0) codes.push_back(code);
    }
    return codes;
  }

  std::array<std::vector<int>, 11> rows_;
};

}  // namespace

void CheckGroupRows(Chk& chk, KwRange group) {
  int row = KwGroupNextRow(0, group.first, group.last);
  if (row == 0) return;
  const int key = DuplicateRowKey(group);
  RowCodes rowCodes;
  for (; row != 0; row = KwGroupNextRow(row, group.first, group.last)) {
    CheckRow(chk, group, row);
    // The lookup also stores the row's codes, so it has to run for each row in rising order. The
    // finding goes to the earlier row: if rows 2 and 5 are alike, it is posted at row 2.
    if (const int twin = key != 0 ? rowCodes.FindDuplicateRow(group, row) : 0; twin != 0)
      chk.Post(kWarning2, {key, twin}, 207);
  }
}

}  // namespace kvw1z
