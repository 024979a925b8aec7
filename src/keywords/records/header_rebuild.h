#pragma once

#include <optional>

#include "platform/kvwflat/record_body.h"
#include "platform/kvwflat/record_headers.h"

namespace kvw1z {

// The width of the field in which the header keeps the keyword's text; nothing for a keyword that
// it keeps as a code, or not at all.
std::optional<size_t> HeaderTextWidth(int kwNo);

// The width of the field in which the header keeps the keyword's code; nothing for a keyword that
// it keeps as a text, or not at all.
std::optional<size_t> HeaderCodeWidth(int kwNo);

// Brings the header's keywords and stamps up to date with the store; the other bytes stay as they
// are. The note numbers and query marks of those keywords go to the end of `permBody`. When the
// relationship makes head and spouse change places, they do so in the client context.
void StorePermHeaderKws(PermRecHeader& header, BodyWriter& permBody);

}  // namespace kvw1z
