// The keyword list: the dictionary tables of one return type, as they hold in one tax year.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/kvwkw/kw_attr.h"
#include "platform/os/product.h"

namespace kvw1z {

class SysFileIn;

// A keyword's option bytes cover the codes from 1 to this one.
inline constexpr int kMaxOptionCode = 255;

// The order of the keyword names, which ignores their case.
bool NameComesBefore(std::string_view a, std::string_view b);

// A row of the form table.
struct KwForm {
  double minimum = 0;  // below 0, the keyword may hold negative amounts
  int formSwitch = 0;  // how often the keyword may occur; 0 switches it off
  int length = 0;      // the exact length of a value, or the line width of a note

  bool IsOn() const { return formSwitch != 0; }
  bool Repeats() const { return formSwitch > 1; }
  bool operator==(const KwForm&) const = default;
};

// Ties a linking keyword to its linked group.
struct KwLink {
  int linkingIndex = 0;
  int linkedFirstIndex = 0;
  int selector = 0;
};

// A record of the auxiliary table, to which the library gives no meaning.
struct KwAuxRecord {
  std::string text;
  int first = 0;
  int second = 0;

  bool operator==(const KwAuxRecord&) const = default;
};

// Consecutive keyword indices; both ends belong to it.
struct KwRange {
  int first = 0;
  int last = 0;

  bool operator==(const KwRange&) const = default;
};

// Every question may be asked with any index. One that is no keyword's has no attributes, no name
// and no form, and stands in no group.
class CKwList {
 public:
  // False, and the list is empty, when the file's keyword section is cut or contradicts itself.
  bool Init(const SysFileIn& file, ReturnType product, int taxYear);
  void Clear() { *this = {}; }

  ReturnType Product() const { return product_; }
  int TaxYear() const { return taxYear_; }
  int Count() const { return static_cast<int>(keywords_.size()); }
  // The first keyword that has a storage class. The linked groups stand before it.
  int FirstDataIndex() const { return firstDataIndex_; }

  // The keyword's index; -1 when the list lacks it. Names match in any case.
  int IsForId(int kwNo) const {
    return static_cast<size_t>(kwNo) < indexOfNumber_.size() ? indexOfNumber_[kwNo] : -1;
  }
  int IsForName(std::string_view name) const;

  const KwAttr& Attr(int kwIndex) const { return At(kwIndex).attr; }
  const std::string& KeyWord(int kwIndex) const { return At(kwIndex).name; }
  const KwForm& Form(int kwIndex) const { return At(kwIndex).form; }

  // Of the value text and of the companion text, with the exceptions of particular keywords.
  ValueType DisplayType(int kwIndex) const { return At(kwIndex).displayType; }
  ValueType DataType(int kwIndex) const { return At(kwIndex).dataType; }
  // The code of a specifier goes into the companion, and the text into the value.
  bool UsesCodedCompanion(int kwIndex) const;

  // The bit that stands for the tax year among the year bits of keywords and codes.
  unsigned YearMask() const { return yearMask_; }
  bool IsCurrent(int kwIndex) const { return (Attr(kwIndex).yearBits & yearMask_) != 0; }

  // The keyword's table group; the index alone when it is in none.
  KwRange GroupRange(int kwIndex) const {
    return Attr(kwIndex).InGroup() ? At(kwIndex).group : KwRange{kwIndex, kwIndex};
  }
  // The first keyword of a table group that has a storage class.
  bool IsGroupHead(int kwIndex) const;
  // The form switch of the first keyword of the keyword's group.
  int GroupFormSwitch(int kwIndex) const { return Form(GroupRange(kwIndex).first).formSwitch; }
  // The table groups from the first data keyword on.
  std::span<const KwRange> Groups() const { return groups_; }

  // Null for a keyword that links to no group.
  const KwLink* Link(int kwIndex) const;
  // Bit 0 stands for every jurisdiction.
  uint32_t JurisdictionMask(int kwIndex) const { return At(kwIndex).jurisdictionMask; }
  // By the keyword's option bytes, or its linked-option bytes. A keyword without such bytes goes
  // with every code. A code that has no byte among them is allowed, but calls for nothing.
  bool AllowsCode(int kwIndex, int code) const;
  bool IsCalledForByCode(int kwIndex, int code) const;
  bool AllowsLinkSelector(int kwIndex, int selector) const;

  // Empty when the file has none.
  std::span<const KwAuxRecord> AuxTable() const { return auxTable_; }

  // Gives the keyword this required level, and takes away kFlagKeepsResults.
  void Require(int kwIndex, int level);

 private:
  struct Keyword {
    KwAttr attr{};
    uint16_t linkedOptionIndex = 0;
    uint32_t jurisdictionMask = 1;
    ValueType displayType = kTypeNone;
    ValueType dataType = kTypeNone;
    KwRange group;
    KwForm form;
    std::string name;
  };
  friend class KwListReader;

  const Keyword& At(int kwIndex) const {
    return static_cast<size_t>(kwIndex) < keywords_.size() ? keywords_[kwIndex] : kNoKeyword;
  }
  std::optional<bool> Option(size_t optionIndex, int code) const;
  void FindGroups();
  bool LinksAreSound() const;

  static const Keyword kNoKeyword;

  ReturnType product_{};
  int taxYear_ = 0;
  unsigned yearMask_ = 0;
  int firstDataIndex_ = 0;
  std::vector<Keyword> keywords_;
  std::vector<int16_t> indexOfNumber_;
  std::vector<int16_t> byName_;
  std::vector<KwRange> groups_;
  std::vector<KwLink> links_;
  std::string optionBytes_;
  std::vector<KwAuxRecord> auxTable_;
};

// The session's list; empty while no session is open.
inline CKwList g_KwList;

}  // namespace kvw1z
