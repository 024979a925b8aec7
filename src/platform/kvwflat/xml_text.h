// The text that an XML node holds: ANSI, with room for the characters of a host's path.
#pragma once

#include <string>
#include <string_view>

namespace kvw1z {

// A path, or another UTF-8 text of the host, in the form that is serialised exactly as it was
// given, whatever its characters. It may be joined with ANSI text:
//
//   node.SetAttrib("path", HostText(path));
//   ReportXmlError(root, "Could not open: " + HostText(path));
std::string HostText(std::string_view utf8);

// The first `count` characters of a node's text; one of the host's is never cut in two.
std::string_view FirstXmlChars(std::string_view text, size_t count);

// The bytes of the UTF-8 character that begins with `lead`.
size_t Utf8CharLength(char lead);

// Appends a node's text as UTF-8, escaped so that a parser gives it back unchanged.
void AppendXmlData(std::string& document, std::string_view text);
void AppendXmlAttribValue(std::string& document, std::string_view text);

}  // namespace kvw1z
