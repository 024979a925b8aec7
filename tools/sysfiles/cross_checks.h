#pragma once

#include "sysfiles/dictionary_source.h"

namespace kvw1z::sysfiles {

// Throws SourceError for a number or a name that is given twice, and for a reference to a code
// list or a linked group that does not exist.
void CrossCheck(const DictionarySource& source, ReturnType returnType);

}  // namespace kvw1z::sysfiles
