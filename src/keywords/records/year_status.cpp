/*
 * Rebuilds the status word of a year record in two passes. The first adjusts the loaded word from
 * the client context and, when the calculation results are stale, resets the bits that depend on
 * them. The second clears the derived bits and works them out again from the values in the store.
 * It collects set bits and withdrawn bits apart in a StatusWork and subtracts the withdrawn ones
 * at the end. Return type, tax year and client context come from globals, which have to belong to
 * the loaded member at the time of the call.
 */
#include "keywords/records/year_status.h"

#include "keywords/records/bit_command.h"
#include "keywords/records/change_marks.h"
#include "keywords/store/client_ctx.h"
#include "keywords/store/queries.h"
#include "platform/os/ascii.h"
#include "sdk/session/session.h"

namespace kvw1z {
namespace {

// Needs at least one number, because a fold over | has no value for an empty pack.
template <typename... Numbers>
constexpr uint32_t Bits(Numbers... bits) {
  return (StatusBit(bits) | ...);
}

constexpr int kErrorBit = 0;
constexpr int kChangedBit = 1;

// These follow from the values alone.
constexpr uint32_t kDerivedBits =
    Bits(10, 11, 12, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 27, 30, 31);

// What a code in the companion of kw::ReturnStatus does.
struct StatusCode {
  Codes codes;
  uint32_t sets;
  // A plain value still sets its bits but leaves these alone.
  uint32_t withdrawsWhenTouched = 0;  // when the value is marked, or set by this update
  uint32_t withdraws = 0;
};

// Bits 9 and 29 are outside kDerivedBits, so they last from the loaded word until something takes
// them away. For example, code 13 sets 23, and when touched it also withdraws 9 and 29.
constexpr StatusCode kStatusCodes[] = {
    {1, Bits(2)},
    {2, Bits(7)},
    {3, Bits(14), Bits(9)},
    {4, Bits(17), Bits(9)},
    {5, Bits(18), Bits(29)},
    {6, Bits(8)},
    {7, Bits(9), Bits(8)},
    {{8, 44, 45}, Bits(11), Bits(9), Bits(8)},
    {9, Bits(19), Bits(9)},
    {10, Bits(20), Bits(29)},
    {11, Bits(21), Bits(9)},
    {12, Bits(22), Bits(29)},
    {13, Bits(23), Bits(9, 29)},
    {19, Bits(15), Bits(29)},
    {20, Bits(31), Bits(29), Bits(26)},
    {23, Bits(30)},
    {30, Bits(24)},
    {31, Bits(16)},
    {51, Bits(24), Bits(9)},
};

// A withdrawn bit ends up clear, whatever sets it before or afterwards.
struct StatusWork {
  uint32_t word = 0;
  uint32_t withdrawn = 0;
};

bool IsT2In(Interval years) { return g_ReturnType == RT_T2 && years.Contains(g_TaxYear); }

// Bits 4 and 5 are calculation bits only where FamilyCalcBits includes them. On a T2 they mirror
// jurisdictions 11 and 8 instead and are assigned afresh here.
void ResetCalcBits(uint32_t& word) {
  word &= ~(FamilyCalcBits() | Bits(2, 9, 29));
  AssignStatusBit(13, word, HasJurisdictionBit(1));
  if (g_ReturnType != RT_T2) return;
  AssignStatusBit(5, word, HasJurisdictionBit(8));
  AssignStatusBit(4, word, HasJurisdictionBit(11));
}

uint32_t SetHeaderStatusBits(const LoadedMember& loaded) {
  const ClientCtx& ctx = g_ClientCtx;
  const uint32_t errorBits = Bits(kErrorBit, 28);
  uint32_t word = loaded.yearHeader.status;
  // Must come before the error bits are cleared below: an error bit in the loaded word marks the
  // record as changed even if the error itself is now gone.
  if (ctx.changedFlags != 0 || (word & errorBits) != 0) word |= Bits(kChangedBit);
  if (CalcResultsAreStale()) ResetCalcBits(word);
  if (ctx.listBEmpty) word = (word & ~errorBits) | ctx.oldYearBits;
  // Runs after the clearing, so bit 0 can come back although list B is empty, when plan is 0 and
  // the permanent header has bit 10.
  if (!ctx.listBEmpty || (ctx.plan == 0 && GetStatusBit(10, loaded.permHeader.status)))
    word |= Bits(kErrorBit);
  return word;
}

// "FED-OK" and its like: a return has been accepted.
void ApplyAcceptance(std::string_view text, uint32_t& word) {
  // Clears bit 9 in the word and not through withdrawn, so a later status code such as 7 can set
  // it again.
  if (StartsWithIgnoringCase(text, "FED-OK")) word = (word | Bits(11)) & ~Bits(9);
  if (StartsWithIgnoringCase(text, "QUE-OK")) word = (word | Bits(31)) & ~Bits(29);
  if (StartsWithIgnoringCase(text, "ONT-OK") && IsT2In(Before(2010))) word |= Bits(10);
  if (StartsWithIgnoringCase(text, "ALB-OK") && g_ReturnType == RT_T2) word |= Bits(30);
}

void ApplyStatusCode(const KwDataItem& item, StatusWork& work) {
  const int code = item.CompanionNumber();
  const bool touched = item.state != ValueState::kPlain;
  for (const StatusCode& entry : kStatusCodes) {
    if (!entry.codes.Contains(code)) continue;
    work.word |= entry.sets;
    work.withdrawn |= entry.withdraws | (touched ? entry.withdrawsWhenTouched : 0);
  }
  // Withdrawing the changed bit here overrides the header pass, which may have set it.
  if (code == 18 && touched) {
    work.word |= Bits(12);
    work.withdrawn |= Bits(kChangedBit);
  }
  if (code == 22 && g_TaxYear < 2010) work.word |= Bits(10);
  // Adds to the table row for 23: a touched 23 in 2011 sets bit 30 and withdraws bit 10.
  if (code == 23 && touched && g_TaxYear >= 2011) work.withdrawn |= Bits(10);
}

// The result is the starting value of StatusWork::withdrawn, so a bit whose keyword is absent is
// cleared even if a status code sets it.
uint32_t BitsWithoutTheirKeyword() {
  uint32_t bits = 0;
  if (g_ReturnType == RT_T1 && !KwExists(12706)) bits |= Bits(9, 29);
  if (g_ReturnType != RT_T2) return bits;
  if (!KwExists(28476)) bits |= Bits(9);
  if (!KwExists(12706)) bits |= g_TaxYear == 2011 ? Bits(29, 10) : Bits(29);
  if (!KwExists(28394)) bits |= Bits(10);
  return bits;
}

// A command to clear a bit records it as withdrawn, so it beats a command to set the same bit, in
// either order.
void ApplyBitCommands(StatusWork& work) {
  for (const KwDataItem& item : Values(kw::YearBitCommand))
    if (const auto command = ParseBitCommand(item.value, "YBIT"))
      SetStatusBit(command->bit, command->set ? work.word : work.withdrawn);
}

// Has to run last, since it is the one step that takes a withdrawal back. On a T2 for 2016 with
// 28763 and 28765 but no 28476, bit 9 starts out withdrawn and is set and released here.
void ApplyKw28763(StatusWork& work) {
  if (!IsT2In(From(2016)) || !KwHasValue(28763) || HasStatusCode(43)) return;
  work.word |= Bits(27);
  if (!KwHasValue(28765)) return;
  work.word |= Bits(9);
  work.withdrawn &= ~Bits(9);
}

uint32_t SetReturnStatusBits(uint32_t word) {
  StatusWork work{word & ~kDerivedBits, BitsWithoutTheirKeyword()};
  for (const KwDataItem& item : Values(12704)) ApplyAcceptance(item.value, work.word);
  for (const KwDataItem& item : Values(kw::ReturnStatus)) ApplyStatusCode(item, work);
  ApplyBitCommands(work);
  ApplyKw28763(work);
  return work.word & ~work.withdrawn;
}

}  // namespace

uint32_t RebuildYearStatus(const LoadedMember& loaded) {
  return SetReturnStatusBits(SetHeaderStatusBits(loaded));
}

uint32_t FamilyCalcBits() { return Bits(3, 6, 7, 25) | (IsT2OrT5013() ? 0 : Bits(4, 5)); }

bool HasStatusCode(int code) {
  return std::ranges::any_of(Values(kw::ReturnStatus), [&](const KwDataItem& item) {
    return item.CompanionNumber() == code;
  });
}

}  // namespace kvw1z
