// Turns the texts of data/ into the bytes of system files. Everything here throws SourceError for a
// bad line.
#pragma once

#include <string>
#include <vector>

#include "sysfiles/container.h"
#include "sysfiles/keyword_section.h"

namespace kvw1z::sysfiles {

inline constexpr int kFirstProgramYear = 1994;
inline constexpr int kLastProgramYear = 2026;

class CompiledDictionary {
 public:
  CompiledDictionary(ReturnType returnType, const std::vector<SourceFile>& files)
      : CompiledDictionary(ParseDictionary(returnType, files)) {}

  // Of the keyword file of that year.
  Sections SectionsFor(int programYear) const;

 private:
  explicit CompiledDictionary(const DictionarySource& source);

  KeywordSection keywords_;
  Sections codeLists_;
};

Sections CompileMessages(const SourceFile& file);

}  // namespace kvw1z::sysfiles
