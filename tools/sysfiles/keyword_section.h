#pragma once

#include <string>
#include <vector>

#include "sysfiles/dictionary_source.h"

namespace kvw1z::sysfiles {

// The keyword section of a dictionary. Only its header and the year bits differ between the years.
class KeywordSection {
 public:
  // Throws SourceError when a table outgrows its field.
  explicit KeywordSection(const DictionarySource& source);

  std::string Bytes(int programYear) const;

 private:
  std::vector<KwAttr> attrs_;
  std::vector<Interval> years_;
  size_t nameLength_ = 0;
  std::string tables_;  // all that follows the attributes
};

}  // namespace kvw1z::sysfiles
