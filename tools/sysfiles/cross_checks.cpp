/*
 * Checks the rules that tie several lines of a dictionary together, once all its files are parsed,
 * so a keyword may refer to a list or group that comes later. Lists and linked groups are
 * registered first; then each keyword is registered and its references are looked up. The first
 * breach throws.
 */
#include "sysfiles/cross_checks.h"

#include "platform/os/ascii.h"

namespace kvw1z::sysfiles {
namespace {

// Where each thing was first given, by its description.
class Definitions {
 public:
  void Add(const std::string& what, const Place& place) {
    // The description is both the key and the start of the message, and its leading words keep
    // keyword 20 and code list 20 apart.
    const auto [first, isNew] = places_.emplace(what, place);
    if (!isNew) throw SourceError(place, what + " is already at " + first->second.ToString());
  }
  void Require(const std::string& what, const Place& place) const {
    if (!places_.contains(what)) throw SourceError(place, "there is no " + what);
  }

 private:
  std::map<std::string, Place> places_;
};

std::string ListName(int listNo) { return "code list " + std::to_string(listNo); }
std::string GroupName(const std::string& name) { return "linked group " + name; }

bool IsDynamicList(int listNo, ReturnType returnType) {
  return (returnType == RT_T1 || returnType == RT_T3) && Between(240, 279).Contains(listNo);
}

void CheckLink(const KeywordSource& keyword, const Definitions& definitions) {
  if (keyword.links.empty()) {
    if (keyword.selector != 0) throw SourceError(keyword.place, "`selector=` needs `links=`");
    return;
  }
  // This storage class marks a keyword that itself stands in a linked group.
  if (keyword.storage == StorageClass::kNone)
    throw SourceError(keyword.place, "linked groups do not nest");
  definitions.Require(GroupName(keyword.links), keyword.place);
}

}  // namespace

void CrossCheck(const DictionarySource& source, ReturnType returnType) {
  Definitions definitions;
  for (const auto& [listNo, list] : source.codeLists) {
    if (IsDynamicList(listNo, returnType))
      throw SourceError(list.place, ListName(listNo) + " is dynamic, and has no entries");
    definitions.Add(ListName(listNo), list.place);
  }
  for (const Block& block : source.blocks)
    if (!block.linkedName.empty()) definitions.Add(GroupName(block.linkedName), block.place);

  for (const Block& block : source.blocks) {
    for (const KeywordSource& keyword : block.keywords) {
      definitions.Add("keyword " + std::to_string(keyword.number), keyword.place);
      // Names are compared without regard to case. Those made up for unnamed keywords count too,
      // so naming keyword 11 KW10 clashes with an unnamed keyword 10.
      definitions.Add("the name " + ToUpper(keyword.name), keyword.place);
      // A dynamic list may be referred to although nothing defines it.
      if (keyword.codeList != 0 && !IsDynamicList(keyword.codeList, returnType))
        definitions.Require(ListName(keyword.codeList), keyword.place);
      CheckLink(keyword, definitions);
    }
  }
}

}  // namespace kvw1z::sysfiles
