/*
 * Derives the summary code, the summary year and the member status word of a permanent header from
 * the value store, the client context and the return type. The summary code is settled first, from
 * status changes and then from an entered code, which overrides them; the status bits follow. The
 * header is edited in place, so status bits that are not assigned here stay as they were.
 */
#include "keywords/records/member_status.h"

#include "keywords/records/bit_command.h"
#include "keywords/records/year_status.h"
#include "keywords/store/client_ctx.h"
#include "keywords/store/scopes.h"
#include "platform/os/ascii.h"
#include "platform/os/numbers.h"
#include "sdk/session/aux_file.h"
#include "sdk/session/session.h"

namespace kvw1z {
namespace {

constexpr int kSummaryCodeKw = 14431;
constexpr uint8_t kT1StatusChangeCode = 1;
constexpr uint8_t kT3StatusChangeCode = 12;
constexpr size_t kDateLength = 10;
constexpr size_t kYearOffset = 6;

// Only other programs change this bit.
constexpr int kKeptBit = 10;

void NoteStatusChange(PermRecHeader& header, uint8_t code) {
  header.statusChange = code;
  header.SetSummaryCode(code);
}

// A date needs at least ten characters, with the year at offset 6: 01/02/2023 gives 2023, and a
// shorter text is passed over.
void NoteYearsOf(PermRecHeader& header, const KwDataItem& change, int dateKw) {
  for (const KwDataItem& date : Row(change).Values(dateKw))
    if (date.value.size() >= kDateLength)
      header.SetSummaryYear(ToInt(date.value.substr(kYearOffset, 4)));
}

void NoteT1StatusChanges(PermRecHeader& header) {
  for (const KwDataItem& change : ValuesWithCode(kw::StatusChange, 4)) {
    if (Row(change).HasCode(14551, 5)) continue;
    NoteStatusChange(header, kT1StatusChangeCode);
    NoteYearsOf(header, change, kw::StatusChangeDate);
  }
}

// A trust's change counts only when a byte of the auxiliary file says so.
void NoteT3StatusChanges(PermRecHeader& header) {
  for (const KwDataItem& change : ValuesWithCode(30069, 2)) {
    if (CharAt(lSeekReadOrWrite(890, 1).value_or(""), 0) == '\0') continue;
    NoteStatusChange(header, kT3StatusChangeCode);
    // Goes in before the dates, so a change without a date of full length keeps the tax year.
    header.SetSummaryYear(g_TaxYear);
    NoteYearsOf(header, change, 30009);
  }
}

// One code of the list stands for none.
int EnteredSummaryCode() {
  // On a T3 an entered 9 reads as 0 and 11 stays 11; on other returns it is the other way round.
  const int code = KwNumber(kSummaryCodeKw);
  return code == (g_ReturnType == RT_T3 ? 9 : 11) ? 0 : code;
}

void SetSummaryCode(PermRecHeader& header) {
  header.SetSummaryCode(0);
  if (g_ReturnType == RT_T1) NoteT1StatusChanges(header);
  if (g_ReturnType == RT_T3) NoteT3StatusChanges(header);
  // An entered code wins even when it stands for none: 11 on a T1 replaces the 1 of a status
  // change with 0, while header.statusChange keeps its 1.
  if (KwExists(kSummaryCodeKw)) header.SetSummaryCode(EnteredSummaryCode());
  if (EnteredSummaryCode() != 0) header.SetSummaryYear(g_TaxYear);
}

void SetMemberStatusBits(uint32_t& status) {
  // Applied first, so the rules below win: a command for bit 3 is overwritten, one for bit 6
  // stands.
  if (const auto command = MemberBitCommand(); command && command->bit != kKeptBit)
    AssignStatusBit(command->bit, status, command->set);
  AssignStatusBit(0, status, EnteredSummaryCode() != 0 || KwExists(1002));
  AssignStatusBit(1, status, KwExists(1002));
  AssignStatusBit(2, status, !g_ClientCtx.listBEmpty);
  AssignStatusBit(3, status, KwExists(12503) && !KwHasCode(12503, 3));
  AssignStatusBit(4, status, HasStatusCode(17));
  AssignStatusBit(5, status, KwHasCode(15024, 2) || KwHasCode(14986, 2));
  AssignStatusBit(8, status, HasStatusCode(36));
  AssignStatusBit(9, status, HasStatusCode(37) || KwExists(14366));
  AssignStatusBit(11, status, IsT2OrT5013() && KwExists(28518));
}

}  // namespace

void SetSummaryFlagBits(PermRecHeader& header) {
  SetSummaryCode(header);
  SetMemberStatusBits(header.status);
}

}  // namespace kvw1z
