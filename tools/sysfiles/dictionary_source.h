// A dictionary as its source files describe it (docs/keywords.md).
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/kvwkw/kw_list.h"
#include "sdk/text/intervals.h"
#include "sysfiles/source.h"

namespace kvw1z::sysfiles {

// The form switch of a keyword that may occur any number of times.
inline constexpr int kRepeating = 255;

struct KeywordSource {
  Place place;
  int number = 0;
  std::string name;
  bool isWanted = true;  // false when its line is for other return types only

  StorageClass storage = StorageClass::kYear;
  int type = kTypeText;
  int companion = kTypeNone;
  int kind = kKindNone;
  unsigned flags = 0;
  int requiredLevel = 0;
  int codeList = 0;

  std::optional<int> occurs;
  std::optional<int> length;
  int minimum = 0;

  Interval years;
  uint32_t jurisdictionMask = 0;  // 0 for everywhere
  std::vector<int> forCodes;      // empty for all
  std::vector<int> forSelectors;

  std::string links;  // the name of a linked group
  int selector = 0;
};

// A table group, or one keyword that stands in none.
struct Block {
  Place place;
  bool isGroup = false;
  std::string linkedName;  // empty unless it is a linked group
  std::vector<KeywordSource> keywords;
};

struct CodeSource {
  int code = 0;
  std::string text;  // OEM
  bool isSingleUse = false;
};

struct CodeListSource {
  Place place;
  int defaultCode = 0;
  bool isComplete = false;  // it holds every code of the product, and not only those that we use
  std::vector<CodeSource> codes;
};

struct DictionarySource {
  std::vector<Block> blocks;
  std::map<int, CodeListSource> codeLists;
};

// Throws SourceError at the first line that is wrong, by itself or together with another.
DictionarySource ParseDictionary(ReturnType returnType, const std::vector<SourceFile>& files);

}  // namespace kvw1z::sysfiles
