/*
 * Serialises a node tree by mutual recursion: an element writes its tag and attributes, then its
 * content, which writes each child as an element one level deeper. Names are tested and repaired
 * as single ANSI bytes and become UTF-8 only when they are appended.
 */
#include <algorithm>
#include <cstdint>

#include "platform/kvwflat/xml_node.h"
#include "platform/kvwflat/xml_text.h"
#include "platform/os/ascii.h"

namespace kvw1z {
namespace {

constexpr std::string_view kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
constexpr size_t kIndent = 2;

bool IsAccentedLetter(char c) {
  constexpr std::string_view kBelowC0 = "\x8A\x8C\x8E\x9A\x9C\x9E\x9F";
  // The cast matters where char is signed: 0xE9 would be negative there and count as below 0xC0.
  if (static_cast<uint8_t>(c) < 0xC0) return kBelowC0.find(c) != std::string_view::npos;
  return c != '\xD7' && c != '\xF7';  // the signs of multiplication and division
}

bool IsNameStart(char c) { return IsLetter(c) || c == '_' || c == ':' || IsAccentedLetter(c); }

bool IsNameChar(char c) { return IsNameStart(c) || IsDigit(c) || c == '-' || c == '.'; }

bool IsName(std::string_view name) {
  return IsNameStart(CharAt(name, 0)) && std::ranges::all_of(name, IsNameChar);
}

// A request chooses the tags of its response, so a tag may be any text.
std::string TagAsName(std::string tag) {
  // Replacing comes before the prefix: "2 b" becomes "2_b" and then "_2_b", while " b" is complete
  // as "_b".
  for (char& c : tag)
    if (!IsNameChar(c)) c = '_';
  if (!IsNameStart(CharAt(tag, 0))) tag.insert(0, "_");
  return tag;
}

void AppendAttribs(std::string& document, const FM_XMLNode& node) {
  for (const auto& [name, value] : node.Attribs()) {
    if (!IsName(name)) continue;
    document += ' ';
    // A name that passed the test has nothing to escape; this call turns its accented letters into
    // UTF-8.
    AppendXmlData(document, name);
    document += "=\"";
    AppendXmlAttribValue(document, value);
    document += '"';
  }
}

void AppendElement(std::string& document, const FM_XMLNode& node, size_t depth);

// Children get lines of their own only where that cannot add to the element's data.
void AppendContent(std::string& document, const FM_XMLNode& node, size_t depth) {
  const auto startLine = [&](size_t level) {
    if (node.GetData().empty()) document.append("\n").append(level * kIndent, ' ');
  };
  AppendXmlData(document, node.GetData());
  for (const FM_XMLNode& child : node.Children()) {
    startLine(depth + 1);
    AppendElement(document, child, depth + 1);
  }
  startLine(depth);
}

void AppendElement(std::string& document, const FM_XMLNode& node, size_t depth) {
  const std::string name = TagAsName(node.GetXmlTag());
  document += '<';
  AppendXmlData(document, name);
  AppendAttribs(document, node);
  // Without this exit the line break before the end tag would be read back as data, since the
  // reader drops mere white space only from elements that have children.
  if (node.GetData().empty() && node.Children().empty()) {
    document += "/>";
    return;
  }
  document += '>';
  AppendContent(document, node, depth);
  document += "</";
  AppendXmlData(document, name);
  document += '>';
}

}  // namespace

std::string FM_XMLNode::Serialize() const {
  std::string document(kDeclaration);
  AppendElement(document, *this, 0);
  document += '\n';
  return document;
}

}  // namespace kvw1z
