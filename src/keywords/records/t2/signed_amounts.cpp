/*
 * Looks up the companion code of the current record in a table and rewrites that one record with
 * another keyword and code and, where the row says so, without its minus. Both entry points go
 * through Recode with a table of their own and differ in what they make of its answer: Recode22070
 * ignores a false, while Recode22071 drops the record. Nothing is kept between calls, so the order
 * in which the records arrive does not matter.
 */
#include "keywords/records/t2/signed_amounts.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "keywords/records/reader/texts.h"
#include "platform/kvwflat/value_text.h"
#include "platform/os/ascii.h"

namespace kvw1z {
namespace {

// An amount of -50 comes out as 50 under kDropSign and as -50 under kKeepSign; a positive one is
// the same under both.
enum Sign { kKeepSign, kDropSign };

struct Line {
  int kw;
  int code;
};

struct Recoding {
  int oldCode;
  Line positive;  // also for 0
  Line negative;
  Sign sign;
};

// clang-format off
constexpr Recoding kCodesOf22070[] = {
    {1, {27062, 26}, {27062, 33}, kDropSign},
    {2, {27063, 92}, {27062, 30}, kDropSign},
    {3, {27063, 92}, {27062, 30}, kDropSign},
    {4, {27062, 27}, {27062, 27}, kKeepSign},
    {5, {27062, 41}, {27062, 41}, kKeepSign},
    {6, {27062, 48}, {27062, 48}, kKeepSign},
    {7, {27062, 46}, {27062, 46}, kKeepSign},
    {8, {27062, 38}, {27062, 38}, kKeepSign},
    {9, {27062, 49}, {27062, 49}, kKeepSign},
    {10, {27062, 55}, {27062, 55}, kKeepSign},
    {11, {27062, 43}, {27062, 43}, kKeepSign},
    {12, {27062, 58}, {27062, 58}, kKeepSign},
    {13, {27063, 103}, {27063, 103}, kDropSign},
    {14, {27062, 7}, {27062, 7}, kKeepSign},
    {15, {27063, 102}, {27062, 51}, kDropSign},
    {16, {27063, 94}, {27062, 34}, kDropSign},
    {17, {27062, 42}, {27062, 42}, kKeepSign},
    {18, {27062, 39}, {27062, 39}, kKeepSign},
    {19, {27062, 25}, {27063, 95}, kDropSign},
    {20, {27062, 15}, {27063, 89}, kDropSign},
    {21, {27062, 29}, {27063, 97}, kDropSign},
    {22, {27062, 8}, {27062, 8}, kKeepSign},
    {23, {27062, 44}, {27062, 44}, kKeepSign},
    {24, {27062, 53}, {27063, 107}, kDropSign},
    {25, {27063, 86}, {27063, 86}, kDropSign},
    {26, {27063, 106}, {27062, 54}, kDropSign},
    {27, {27063, 88}, {27063, 88}, kDropSign},
    {66, {27062, 47}, {27062, 47}, kKeepSign},
    {77, {27062, 45}, {27062, 45}, kKeepSign},
};

// Code 21 has no row here, so it counts as unknown.
constexpr Recoding kCodesOf22071[] = {
    {1, {27063, 81}, {27062, 2}, kKeepSign},
    {2, {27063, 105}, {27062, 52}, kDropSign},
    {3, {27063, 80}, {27062, 1}, kDropSign},
    {4, {27063, 82}, {27062, 3}, kDropSign},
    {5, {27063, 87}, {27062, 6}, kDropSign},
    {6, {27062, 10}, {27062, 10}, kDropSign},
    {7, {27062, 11}, {27062, 11}, kDropSign},
    {8, {27062, 12}, {27062, 12}, kDropSign},
    {9, {27062, 14}, {27062, 14}, kKeepSign},
    {10, {27062, 13}, {27062, 13}, kKeepSign},
    {11, {27062, 16}, {27062, 16}, kKeepSign},
    {12, {27062, 18}, {27062, 18}, kKeepSign},
    {13, {27062, 17}, {27062, 17}, kKeepSign},
    {14, {27062, 19}, {27062, 19}, kKeepSign},
    {15, {27062, 20}, {27062, 20}, kKeepSign},
    {16, {27062, 21}, {27062, 21}, kKeepSign},
    {17, {27062, 22}, {27062, 22}, kKeepSign},
    {18, {27062, 23}, {27062, 23}, kKeepSign},
    {19, {27062, 24}, {27062, 24}, kKeepSign},
    {20, {27062, 28}, {27062, 28}, kDropSign},
    {22, {27063, 96}, {27062, 32}, kDropSign},
    {23, {27062, 35}, {27063, 98}, kDropSign},
    {24, {27062, 36}, {27062, 36}, kKeepSign},
    {25, {27062, 4}, {27063, 84}, kDropSign},
    {26, {27062, 37}, {27062, 37}, kKeepSign},
    {27, {27063, 99}, {27063, 99}, kDropSign},
    {28, {27063, 100}, {27063, 100}, kDropSign},
    {29, {27062, 50}, {27063, 101}, kDropSign},
    {30, {27062, 56}, {27062, 56}, kKeepSign},
    {31, {27062, 57}, {27062, 57}, kKeepSign},
    {32, {27062, 59}, {27062, 59}, kKeepSign},
    {33, {27062, 60}, {27063, 108}, kDropSign},
};
// clang-format on

// False for a code that the table lacks.
bool Recode(BodyRec rec, std::span<const Recoding> table, std::string_view annotations) {
  const auto row = std::ranges::find(table, rec.CompanionCode(), &Recoding::oldCode);
  if (row == table.end()) return false;
  // The sign picks the line even when it is not written. A 22070 of -250 with code 19 finds
  // {27063, 95} and kDropSign, and becomes a 27063 of 250 with code 95; one of 250 becomes a 27062
  // of 250 with code 25.
  const int64_t amount = rec.Value();
  const Line& line = amount < 0 ? row->negative : row->positive;
  const std::string value = std::to_string(row->sign == kDropSign ? std::abs(amount) : amount);
  rec.Rewrite(line.kw, WithCodeBehind(value, line.code).append(annotations));
  return true;
}

}  // namespace

void Recode22070(KwRdr& reader) { Recode(reader.Current(), kCodesOf22070, ""); }

void Recode22071(KwRdr& reader) {
  // A copy made before the rewrite, because the annotations are cut from the old text and have to
  // stand behind the new code.
  const std::string text = reader.Current().Text();
  if (!Recode(reader.Current(), kCodesOf22071, Slice(text, text.find(kAnnotationByte))))
    reader.DropRec();
}

}  // namespace kvw1z
