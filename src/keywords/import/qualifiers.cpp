#include "keywords/import/qualifiers.h"

#include "keywords/import/keyword_traits.h"
#include "keywords/import/occurrences.h"
#include "keywords/rules/applicability.h"
#include "keywords/store/queries.h"
#include "keywords/store/value_table.h"

namespace kvw1z {
namespace {

bool CanBeKeyFor(int keyIndex, int kwIndex) {
  return keyIndex > 0 && keyIndex == GetGroupFirstIndex(keyIndex) && InSameGroup(keyIndex, kwIndex);
}

std::optional<Qualifier> QualifierOf(int kwNo, int code) {
  if (kwNo == 0) return std::nullopt;
  return Qualifier{FindKeywordIndex(kwNo), code};
}

// Among repeated values, the code of the specifier names the first that holds it, so that sending
// the same specifier again finds the row or instance that it made.
const KwDataItem* FindNamedValue(const Qualifier& qualifier, ValueList values) {
  if (!Repeats(qualifier.kwIndex)) return FirstOf(values);
  if (qualifier.code == 0) return nullptr;
  return FindBySpecifierCode(values, qualifier.code);
}

Site FindOrCreate(const Qualifier& qualifier, ValueList values, const KwPos& vacant,
                  const Entry& entry) {
  const KwDataItem* found = FindNamedValue(qualifier, values);
  if (found != nullptr && IsNamedBy(*found, qualifier.code)) return Site::At(*found);
  if (entry.Deletes()) return Site::OutOfPlay({});  // the client is as the entry asks already
  const ValueTexts code = BareCode(qualifier.kwIndex, qualifier.code);
  if (found != nullptr) return Site::At(KwSetOccurrence(*found, code));
  // A row of a linked group that no linking value owns would never be saved.
  if (IsLinked(qualifier.kwIndex)) return Site::Unplaceable();
  return PosIsApplicable(vacant) ? Site::At(KwSetOccurrence(vacant, code))
                                 : Site::OutOfPlay(kDoesNotApply);
}

}  // namespace

std::optional<Qualifiers> ReadQualifiers(const Entry& entry) {
  if (entry.IsQualified() && IsGroupHeadKw(entry.kwIndex)) return std::nullopt;
  Qualifiers given{QualifierOf(entry.keyKw, entry.keyValue),
                   QualifierOf(entry.linkKw, entry.linkValue)};
  if (given.key && GetGroupFirstIndex(given.key->kwIndex) != given.key->kwIndex)
    return std::nullopt;
  if (given.link && !IsLinking(given.link->kwIndex)) given = {.key = given.link};

  if (given.link && !LinksTo(given.link->kwIndex, entry.kwIndex)) return std::nullopt;
  const int keyed = given.link ? given.link->kwIndex : entry.kwIndex;
  if (given.key && !CanBeKeyFor(given.key->kwIndex, keyed)) return std::nullopt;
  return given;
}

Site FindKeyValue(const Qualifier& key, const Entry& entry) {
  const int row = Repeats(key.kwIndex) ? VacantRow(key.kwIndex) : 1;
  return FindOrCreate(key, ValuesOfIndex(key.kwIndex), {key.kwIndex, row}, entry);
}

Site FindLinkingValue(const Qualifier& link, int row, const Entry& entry) {
  const KwPos vacant{link.kwIndex, row, VacantSubRow(link.kwIndex, row)};
  return FindOrCreate(link, ValuesOfIndexInRow(link.kwIndex, row), vacant, entry);
}

}  // namespace kvw1z
