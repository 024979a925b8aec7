// The XML documents of requests and responses.
#pragma once

#include <list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kvw1z {

// Why a text is refused as XML, and where. Lines and columns count from 1.
struct XmlError {
  int line = 0;
  int column = 0;
  std::string reason;

  // "mismatched tag at line 3, column 12"
  std::string Text() const;
};

// An element with everything below it. Tags, attributes and data are decoded ANSI text; a path of
// the host goes in through HostText (xml_text.h).
class FM_XMLNode {
 public:
  struct Attrib {
    std::string name;
    std::string value;
  };

  FM_XMLNode() = default;
  explicit FM_XMLNode(std::string_view tag, std::string_view data = {}) : tag_(tag), data_(data) {}

  // Becomes the root element of a document in UTF-8, ISO-8859-1 or Windows-1252, as it declares; an
  // undeclared one is UTF-8 when it can be. Refuses, and then stays as it was, what is not well
  // formed, has a DOCTYPE, nests absurdly deep or holds a character outside Windows-1252.
  [[nodiscard]] std::optional<XmlError> Load(std::string_view document);

  // The document with this element as its root, in UTF-8. It is always well formed: control
  // characters that XML cannot carry become blanks, what a tag cannot hold becomes '_', and an
  // attribute with an impossible name is left out.
  std::string Serialize() const;

  const std::string& GetXmlTag() const { return tag_; }
  void SetXmlTag(std::string_view tag) { tag_ = tag; }

  // The element's own text with its white space. Mere indentation between children is not data.
  const std::string& GetData() const { return data_; }

  bool HasAttrib(std::string_view name) const;
  // Empty for a missing attribute.
  std::string_view GetAttrib(std::string_view name) const;
  FM_XMLNode& SetAttrib(std::string_view name, std::string_view value);
  FM_XMLNode& SetAttrib(std::string_view name, int value);
  const std::vector<Attrib>& Attribs() const { return attribs_; }

  // Appends a child. References to children stay valid as more are added.
  FM_XMLNode& MakeChildEnd(std::string_view tag, std::string_view data = {});
  FM_XMLNode& AppendChild(FM_XMLNode child);

  // The first child with the tag; null when there is none.
  const FM_XMLNode* FindChild(std::string_view tag) const;
  // In document order.
  const std::list<FM_XMLNode>& Children() const { return children_; }

 private:
  friend class XmlTreeBuilder;

  std::string tag_;
  std::string data_;
  std::vector<Attrib> attribs_;
  std::list<FM_XMLNode> children_;
};

}  // namespace kvw1z
