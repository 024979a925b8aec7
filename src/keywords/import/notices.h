// What the response says of an entry that was not stored as it was sent. Every text is one English
// line that names the entry as the host sent it, so that a host can show it beside what was typed:
//
//   Did not store KW 16500: "60,000" is not a plain number
//   Stored KW 1017 cut to 30 characters
//   Stored KW NOTE with blanks for "£°"
//   Passed over KW 28800: it does not apply to this client
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/kvwflat/xml_node.h"

namespace kvw1z {

// The text between quotes, on one line and short enough to read: control characters become blanks,
// and a long text ends in "...".
std::string Quoted(std::string_view text);

// Nothing was stored for the entry, and the client's value is what it was.
void ReportNotStored(FM_XMLNode& response, std::string_view specifier, std::string_view why);

// The entry was stored with its first `kept` characters.
void ReportCut(FM_XMLNode& response, std::string_view specifier, size_t kept);

// The entry was stored with a change that its stored form demands, as in "with blanks for ...".
void ReportChanged(FM_XMLNode& response, std::string_view specifier, std::string_view change);

// The entry changed nothing, for the reason given.
void ReportPassedOver(FM_XMLNode& response, std::string_view specifier, std::string_view why);

}  // namespace kvw1z
