#pragma once

#include "platform/kvwkw/kw_list.h"
#include "platform/kvwkw/sys_file.h"

namespace kvw1z {

// Fills an empty keyword list from the keyword sections of a system file.
class KwListReader {
 public:
  KwListReader(const SysFileIn& file, CKwList& list)
      : section_(file.Section(kSectionKeywords)),
        auxSection_(file.Section(kSectionAuxTable)),
        version_(file.GetVersion()),
        list_(list) {}

  // False when a section is cut, or when one of its tables points outside another.
  bool Read();

 private:
  bool ReadHeader();
  bool ReadAttributes();
  bool ReadNumberIndex();
  bool ReadForms();
  bool ReadOptionsAndMasks();
  bool ReadNames();
  bool ReadLinks();
  bool ReadLinkedOptions();
  bool ReadAuxTable();
  bool ReadIndexTable(std::vector<int16_t>& indices);

  ByteReader section_;
  ByteReader auxSection_;
  int version_;
  CKwList& list_;
  size_t count_ = 0;
  size_t nameLength_ = 0;
};

}  // namespace kvw1z
