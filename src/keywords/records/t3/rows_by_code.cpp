/*
 * Regroups a run of 30194 records: the rows are gathered by category, each category is written as
 * a 30194 with its rows in a linked group, and the result takes the place of the run in one step.
 */
#include "keywords/records/t3/rows_by_code.h"

#include <algorithm>
#include <functional>
#include <map>

#include "keywords/records/reader/groups.h"
#include "keywords/records/reader/texts.h"
#include "keywords/records/reader/walks.h"

namespace kvw1z {
namespace {

constexpr int kCategoryKw = 30194;

struct NewPlace {
  int oldCode;
  int category;
  int kw;
  int code;
};

// A row with code 10 goes to category 12, as a 30654 with code 16.
constexpr NewPlace kNewPlaces[] = {
    {1, 14, 30655, 1},   {4, 14, 30655, 4}, {6, 14, 30655, 6},   {7, 14, 30655, 7},
    {5, 13, 30655, 5},   {8, 13, 30655, 8}, {15, 13, 30655, 15}, {3, 12, 30654, 18},
    {10, 12, 30654, 16}, {2, 11, 30653, 8},
};

// The highest category comes first.
using RowsByCategory = std::map<int, Recs, std::greater<>>;

RowsByCategory Categorize(const Walk& run) {
  RowsByCategory rows;
  for (BodyRec rec : run) {
    const NewPlace* place = std::ranges::find(kNewPlaces, rec.CompanionCode(), &NewPlace::oldCode);
    // A code without a place gives no row, so a run of only such codes yields an empty result and
    // is not replaced.
    if (place == std::end(kNewPlaces)) continue;
    rows[place->category].push_back(
        {place->kw, WithCodeBehind(CutAtCompanion(rec.Text()), place->code)});
  }
  return rows;
}

}  // namespace

void SortRowsByCode(KwRdr& reader) {
  const Walk run = Walk::While(reader.Current(), kCategoryKw);
  Recs sorted;
  for (const auto& [category, rows] : Categorize(run))
    sorted += Recs{{kCategoryKw, std::to_string(category)}} + LinkedGroup("157", rows);
  if (!sorted.empty()) reader.Current().ReplaceUpTo(run.Stop(), sorted);
}

}  // namespace kvw1z
