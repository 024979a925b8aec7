/*
 * Fills the bodies of a member's two records from the store. One walk over the data keywords
 * serves both bodies; a predicate for each decides by storage class, return type and program
 * version which keywords go in. Both passes of WriteStoreValues share one ValueWriter, so its
 * error speaks for the two together. KeptInRecords asks the same predicate as the save, so that
 * what it promises for a value agrees with where the save puts it.
 */
#include "keywords/records/body_save.h"

#include <algorithm>

#include "keywords/dictionary/dictionary.h"
#include "keywords/records/bit_command.h"
#include "keywords/records/header_rebuild.h"
#include "keywords/records/value_writer.h"
#include "keywords/store/queries.h"
#include "platform/kvwflat/stored_diagnostic.h"
#include "sdk/session/session.h"

namespace kvw1z {
namespace {

constexpr int kFirstVersionWithNameInBody = 1722;
constexpr int kFirstVersionWithSecondClass = 1826;
constexpr Codes kFirstClassKinds = {2, 3};
constexpr Codes kSecondClassKinds = {4, 5};

// The name also goes here when keyword 103 takes its place in the header.
bool BelongsInPermBody(const KwAttr& attr) {
  if (attr.Storage() == StorageClass::kPermanent) return true;
  return attr.kwNo == kw::Name && IsT2OrT5013() && (KwHasValue(103) || NameIsKeptInBody());
}

// The header alone keeps the marital status, and commands to the status words are not data.
bool BelongsInYearBody(const KwAttr& attr) {
  if (attr.Storage() != StorageClass::kYear) return false;
  // Tested before the exceptions below, which therefore concern ungrouped keywords only.
  if (attr.InGroup()) return true;
  if (attr.kwNo == kw::MaritalStatus) return g_ReturnType != RT_T1;
  if (attr.kwNo == kw::MemberBitCommand) return !MemberBitCommand();
  return attr.kwNo != kw::YearBitCommand;
}

void WriteBody(ValueWriter& writer, BodyWriter& body, bool (*belongs)(const KwAttr&)) {
  // The head of a table group answers for the whole group: the walk goes on behind the group's
  // last index, so its other keywords are not asked.
  for (int index = FirstDataKwIndex(); index < KwCount(); index = GetGroupRange(index).last + 1)
    if (belongs(AttrOf(index))) writer.WriteKeyword(body, index);
}

bool HasKind(const Diagnostics& diagnostics, const Codes& kinds) {
  const auto isOfKind = [&](const ChkDiagItem& item) { return kinds.Contains(item.kind); };
  return std::ranges::any_of(diagnostics.listA, isOfKind) ||
         std::ranges::any_of(diagnostics.listB, isOfKind);
}

bool KnowsSecondClass() { return g_ProgramVersion >= kFirstVersionWithSecondClass; }

int SummaryOf(const Diagnostics& diagnostics) {
  const int first = HasKind(diagnostics, kFirstClassKinds) ? 1 : 0;
  // Before version 1826 the second class counts as the first: kinds 2 and 4 together give 1. From
  // 1826 on they give 1 | 2 = 3, and kind 4 alone gives 2.
  const int second = KnowsSecondClass() ? 2 : 1;
  return HasKind(diagnostics, kSecondClassKinds) ? first | second : first;
}

}  // namespace

RecordOutcome WriteStoreValues(MemberBodies& bodies) {
  ValueWriter writer;
  WriteBody(writer, bodies.permanent, BelongsInPermBody);
  WriteBody(writer, bodies.year, BelongsInYearBody);
  return {writer.Error()};
}

void WriteDiagnostics(BodyWriter& body, const Diagnostics& diagnostics) {
  for (const ChkDiagItem& item : diagnostics.listB)
    body.Append(kCtlDiagnostic, ComposeDiagnosticText({item.message}));
  // Unlike those of `listB`, these entries also name their keyword.
  for (const ChkDiagItem& item : diagnostics.listA) {
    const bool secondClass = kSecondClassKinds.Contains(item.kind) && KnowsSecondClass();
    body.Append(kCtlDiagnostic,
                ComposeDiagnosticText({item.message, KeywordName(item.pos.kwIndex), secondClass}));
  }
  if (const int summary = SummaryOf(diagnostics); summary != 0)
    body.Append(kCtlDiagnosticSummary, std::to_string(summary));
}

bool NameIsKeptInBody() {
  return g_TaxYear >= 2003 && g_ProgramVersion >= kFirstVersionWithNameInBody;
}

KeptLengths KeptInRecords(const KwDataItem& item) {
  const KwAttr& attr = AttrOf(item.kwIndex);
  const bool inHeaderAlone = attr.Storage() == StorageClass::kLoadOnly && !BelongsInPermBody(attr);
  if (!inHeaderAlone) return KeptInRecord(item);
  // A keyword without a text field in the header, such as one kept as a code, counts as kept in
  // full.
  const size_t width = HeaderTextWidth(attr.kwNo).value_or(item.value.size());
  return {std::min(item.value.size(), width), item.companion.size()};
}

}  // namespace kvw1z
