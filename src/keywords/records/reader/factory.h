#pragma once

#include <memory>

#include "keywords/records/reader/kw_rdr.h"

namespace kvw1z {

// The reader of the session's return type, for its program version and tax year. It reads a copy of
// the body. Run PreScan, then take records from NextRec until there are none.
std::unique_ptr<KwRdr> CreateKwRdr(int recVersion, std::string_view body, size_t capacity);

}  // namespace kvw1z
