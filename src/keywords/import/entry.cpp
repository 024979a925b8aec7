/*
 * Turns the children of a KEYWORDS element into entries, each with its specifier resolved to a
 * place and its text put into stored form.
 */
#include "keywords/import/entry.h"

#include "keywords/dictionary/dictionary.h"
#include "platform/os/ascii.h"

namespace kvw1z {
namespace {

// A KW attribute wins over the tag, so it is asked first; an element tagged KW names its keyword
// in its id.
std::string_view SpecifierOf(const FM_XMLNode& element) {
  if (element.HasAttrib("KW")) return element.GetAttrib("KW");
  if (EqualsIgnoringCase(element.GetXmlTag(), "KW")) return element.GetAttrib("id");
  return element.GetXmlTag();
}

}  // namespace

int Entry::OwnCode() const {
  return code != 0 ? code : SpecifierCodeOf(kwIndex, stored.value, stored.companion);
}

Entry MakeEntry(std::string_view specifier, std::string_view text, bool insert) {
  const auto place = ConvertExternalKeywordSpecifierStringToInternal(g_KwList, specifier);
  // Here kwIndex stays -1 and the text stays empty, which Deletes would take for a deletion, so
  // IsRecognized has to be asked first.
  if (!place) return {{}, specifier};
  return {*place, specifier, FindKeywordIndex(place->kwNo), text, StoredFormOf(*place, text),
          insert};
}

std::vector<Entry> ReadEntries(const FM_XMLNode& keywords) {
  std::vector<Entry> entries;
  entries.reserve(keywords.Children().size());
  for (const FM_XMLNode& element : keywords.Children()) {
    const bool insert = EqualsIgnoringCase(element.GetAttrib("insert"), "true");
    entries.push_back(MakeEntry(SpecifierOf(element), element.GetData(), insert));
  }
  return entries;
}

}  // namespace kvw1z
