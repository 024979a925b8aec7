/*
 * Keeps attributes in a vector and children in a list, and finds either by a linear search for the
 * exact name, so that the first match in stored order wins.
 */
#include "platform/kvwflat/xml_node.h"

#include <algorithm>
#include <utility>

namespace kvw1z {

bool FM_XMLNode::HasAttrib(std::string_view name) const {
  return std::ranges::find(attribs_, name, &Attrib::name) != attribs_.end();
}

std::string_view FM_XMLNode::GetAttrib(std::string_view name) const {
  const auto attrib = std::ranges::find(attribs_, name, &Attrib::name);
  // The view points into the stored value, so a later SetAttrib on this node may invalidate it.
  return attrib == attribs_.end() ? std::string_view() : attrib->value;
}

FM_XMLNode& FM_XMLNode::SetAttrib(std::string_view name, std::string_view value) {
  const auto attrib = std::ranges::find(attribs_, name, &Attrib::name);
  // Replacing the value in place keeps a name from occurring twice, which would make the
  // serialised tag malformed.
  if (attrib == attribs_.end())
    attribs_.push_back({std::string(name), std::string(value)});
  else
    attrib->value = value;
  return *this;
}

FM_XMLNode& FM_XMLNode::SetAttrib(std::string_view name, int value) {
  return SetAttrib(name, std::to_string(value));
}

FM_XMLNode& FM_XMLNode::MakeChildEnd(std::string_view tag, std::string_view data) {
  return children_.emplace_back(tag, data);
}

FM_XMLNode& FM_XMLNode::AppendChild(FM_XMLNode child) {
  return children_.emplace_back(std::move(child));
}

const FM_XMLNode* FM_XMLNode::FindChild(std::string_view tag) const {
  const auto child = std::ranges::find(children_, tag, &FM_XMLNode::tag_);
  return child == children_.end() ? nullptr : &*child;
}

}  // namespace kvw1z
