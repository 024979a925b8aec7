/*
 * Lays out the keywords of a dictionary as the bytes of the keyword section. The constructor gives
 * each keyword an index, packs its attributes into a fixed record, and builds the sorted, shared,
 * name and link tables. Bytes then adds a header and the year bits for one program year in front
 * of those same tables. The index ties everything together: records and names follow its order,
 * and the sorted tables and links refer to it.
 */
#include "sysfiles/keyword_section.h"

#include <algorithm>
#include <bit>
#include <numeric>

#include "sysfiles/container.h"

namespace kvw1z::sysfiles {
namespace {

// The group number shares a 16-bit word with six lower bits, which leaves ten bits for it.
constexpr int kMaxGroupId = 1023;
constexpr size_t kFormRowSize = 18;
constexpr int kNoteWidth = 72;

struct Entry {
  // The keyword is not copied, so the DictionarySource must outlive the layout. The dummy is a
  // constant at namespace scope for the same reason.
  const KeywordSource& keyword;
  int groupId;
};

struct Layout {
  std::vector<Entry> entries;  // by keyword index
  std::map<std::string, int> linkedFirstIndex;
};

// The keyword of index 0, which stands for none.
const KeywordSource kDummy{.storage = StorageClass::kNone, .type = kTypeNone, .occurs = 0};

// The linked groups come first, so that walks over the data keywords pass them by.
Layout LayOut(const DictionarySource& source) {
  Layout layout{{{kDummy, 0}}};
  int lastGroupId = 0;
  for (const bool isLinked : {true, false}) {
    for (const Block& block : source.blocks) {
      // The first pass skips the blocks without a linked name, and the second skips those with
      // one.
      if (block.linkedName.empty() == isLinked) continue;
      // Taken before the block's keywords are added, so it is the index of the first of them.
      if (isLinked) layout.linkedFirstIndex[block.linkedName] = std::ssize(layout.entries);
      // Numbers run on from the linked groups to the plain ones; lone keywords and the dummy have
      // 0.
      const int groupId = block.isGroup ? ++lastGroupId : 0;
      if (groupId > kMaxGroupId)
        throw SourceError(block.place, "the file has no room for more groups");
      for (const KeywordSource& keyword : block.keywords)
        layout.entries.push_back({keyword, groupId});
    }
  }
  return layout;
}

std::string FormRow(const KeywordSource& keyword) {
  std::string row;
  AppendInt(row, std::bit_cast<uint64_t>(static_cast<double>(keyword.minimum)));
  // Bytes 8 to 15, between the minimum and the two single-byte fields, are zero.
  row.resize(kFormRowSize - 2);
  // A keyword that says nothing occurs once, or repeats when it has sub-rows.
  AppendInt<uint8_t>(row, keyword.occurs.value_or(keyword.flags & kFlagSubRows ? kRepeating : 1));
  AppendInt<uint8_t>(row, keyword.length.value_or(keyword.type == kTypeNote ? kNoteWidth : 0));
  return row;
}

// The tables that the keywords share. Each function gives the field that points into its table.
struct SharedTables {
  // 256 rows are as many as a one-byte index can tell apart. A mask takes three bytes, so one that
  // starts at offset 255, the highest that fits the field, may end at 258.
  Pool forms{"combinations of occurs, length and minimum", 256 * kFormRowSize};
  Pool options{"sets of codes", UINT16_MAX};
  Pool masks{"sets of jurisdictions", UINT8_MAX + 3, std::string(1, '\0')};

  uint8_t FormIndex(const KeywordSource& keyword) {
    return forms.Add(FormRow(keyword), keyword.place) / kFormRowSize;
  }

  uint16_t OptionIndex(const std::vector<int>& codes, const Place& place) {
    if (codes.empty()) return 0;
    std::string allowed(kMaxOptionCode, '\0');
    for (const int code : codes) allowed[code - 1] = 1;
    // Adding 1 to the offset leaves 0 free to mean that all codes are allowed.
    return options.Add(allowed, place) + 1;
  }

  uint8_t MaskOffset(const KeywordSource& keyword) {
    if (keyword.jurisdictionMask == 0) return 0;
    std::string mask;
    AppendInt(mask, keyword.jurisdictionMask);
    // The highest bit in use is 23, so three bytes hold the mask.
    return masks.Add(mask.substr(0, 3), keyword.place);
  }
};

KwAttr MakeAttr(const Entry& entry, SharedTables& tables) {
  const KeywordSource& keyword = entry.keyword;
  KwAttr attr{};
  attr.kwNo = static_cast<int16_t>(keyword.number);
  // Group 3 with required level 2 gives 3 * 64 + 2 = 194.
  attr.groupWord = entry.groupId << 6 | keyword.requiredLevel;
  attr.codeList = keyword.codeList;
  attr.optionIndex = tables.OptionIndex(keyword.forCodes, keyword.place);
  attr.formIndex = tables.FormIndex(keyword);
  attr.jurMaskOffset = tables.MaskOffset(keyword);
  // The type is at most 31 and takes bits 8 to 12; the kind is at most 63 and takes bits 0 to 5.
  attr.formatWord = keyword.type << 8 | static_cast<int>(keyword.storage) | keyword.kind;
  attr.flags = keyword.companion | keyword.flags | (keyword.links.empty() ? 0 : kFlagLinking);
  return attr;
}

// Gives the keyword indices in the order of `less`, and leaves the records where they are. The
// dummy at index 0 is sorted along with the others.
template <typename Less>
std::string SortedIndex(const Layout& layout, Less less) {
  std::vector<int16_t> indices(layout.entries.size());
  std::iota(indices.begin(), indices.end(), 0);
  std::sort(indices.begin(), indices.end(), [&](int a, int b) {
    return less(layout.entries[a].keyword, layout.entries[b].keyword);
  });
  std::string bytes;
  for (const int16_t index : indices) AppendInt(bytes, index);
  return bytes;
}

std::string NameTables(const Layout& layout, size_t nameLength) {
  std::string bytes =
      SortedIndex(layout, [](auto& a, auto& b) { return NameComesBefore(a.name, b.name); });
  for (const Entry& entry : layout.entries)
    bytes.append(entry.keyword.name).append(nameLength + 1 - entry.keyword.name.size(), '\0');
  return bytes;
}

// Records of one size, after their number.
std::string Counted(const std::string& records, size_t recordSize) {
  std::string bytes;
  AppendInt<uint16_t>(bytes, records.size() / recordSize);
  return bytes + records;
}

std::string LinkTables(const Layout& layout, SharedTables& tables) {
  std::string links;
  std::string linkedOptions;
  for (size_t i = 0; i < layout.entries.size(); ++i) {
    const KeywordSource& keyword = layout.entries[i].keyword;
    // The dummy and the linked keywords have the lowest indices, so the records added here have no
    // gaps and the one for index i is record i. This depends on LayOut placing linked groups
    // first.
    if (keyword.storage == StorageClass::kNone)
      AppendInt(linkedOptions, tables.OptionIndex(keyword.forSelectors, keyword.place));
    if (keyword.links.empty()) continue;
    AppendInt<uint16_t>(links, i);
    // The lookup succeeds because CrossCheck has refused links to a group that does not exist.
    AppendInt<uint16_t>(links, layout.linkedFirstIndex.at(keyword.links));
    AppendInt<uint16_t>(links, keyword.selector);
  }
  return Counted(links, 6) + Counted(linkedOptions, 2);
}

// The top bit is the program year, and each lower one the year after.
uint8_t YearBits(Interval years, int programYear) {
  // Years from 2020 on, seen from program year 2018, leave the two top bits clear and give 0x3F.
  uint8_t bits = 0;
  for (int later = 0; later < 8; ++later)
    if (years.Contains(programYear + later)) bits |= 0x80 >> later;
  return bits;
}

}  // namespace

KeywordSection::KeywordSection(const DictionarySource& source) {
  const Layout layout = LayOut(source);
  SharedTables shared;
  for (const Entry& entry : layout.entries) {
    attrs_.push_back(MakeAttr(entry, shared));
    // The layout refers to `source` and ends with the constructor, so what Bytes needs later is
    // copied here.
    years_.push_back(entry.keyword.years);
    nameLength_ = std::max(nameLength_, entry.keyword.name.size());
  }
  // This may still add sets of codes to the shared options, so it must run before their bytes are
  // written below, although its own tables come last.
  const std::string linkTables = LinkTables(layout, shared);

  tables_ = SortedIndex(layout, [](auto& a, auto& b) { return a.number < b.number; });
  // One less than the number of rows is stored, so that a full table of 256 fits the byte. The
  // dummy's row keeps the count from being 0.
  AppendInt<uint8_t>(tables_, shared.forms.Bytes().size() / kFormRowSize - 1);
  tables_ += shared.forms.Bytes() + Counted(shared.options.Bytes(), 1) +
             Counted(shared.masks.Bytes(), 1) + NameTables(layout, nameLength_) + linkTables;
}

std::string KeywordSection::Bytes(int programYear) const {
  constexpr size_t kHeaderSize = 20;
  std::string bytes(kHeaderSize, '\0');
  WriteInt<uint32_t>(bytes, 0, kHeaderSize);
  WriteInt<uint16_t>(bytes, 8, programYear);
  WriteInt<uint32_t>(bytes, 12, attrs_.size());
  WriteInt<uint32_t>(bytes, 16, nameLength_);
  for (size_t i = 0; i < attrs_.size(); ++i) {
    // Working on a copy keeps the stored record free of year bits, so Bytes can be called for
    // several years in any order.
    KwAttr attr = attrs_[i];
    attr.yearBits = YearBits(years_[i], programYear);
    // The record is written as it lies in memory, so the layout of KwAttr is part of the file
    // format.
    bytes.append(reinterpret_cast<const char*>(&attr), sizeof attr);
  }
  return bytes + tables_;
}

}  // namespace kvw1z::sysfiles
