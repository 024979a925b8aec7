#pragma once

#include <string_view>

#include "sysfiles/dictionary_source.h"

namespace kvw1z::sysfiles {

// Applies one word of a keyword's line, such as `sub-rows` or `list=20`.
void ApplyAttribute(const Line& line, std::string_view word, ReturnType returnType,
                    KeywordSource& keyword);

// "t1", "t2", "t3" or "t5013": the word for a return type, and the name of its folder in data/.
std::string ReturnTypeWord(ReturnType returnType);

}  // namespace kvw1z::sysfiles
