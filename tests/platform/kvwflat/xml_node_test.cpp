/*
 * Checks reading XML into FM_XMLNode trees and writing them back. Whatever the encoding of a
 * document, its values are held in Windows-1252 and written as UTF-8. Load returns an error with
 * its position when it refuses a document. Parsed turns such an error into a test failure, and
 * Body drops the declaration line so that only the elements are compared.
 */
#include "platform/kvwflat/xml_node.h"

#include <gtest/gtest.h>

#include "platform/kvwflat/xml_text.h"

namespace kvw1z {
namespace {

FM_XMLNode Parsed(std::string_view document) {
  FM_XMLNode root;
  if (const auto error = root.Load(document)) ADD_FAILURE() << error->Text() << " in " << document;
  return root;
}

std::string Declared(const std::string& encoding, const std::string& body) {
  return "<?xml version='1.0' encoding='" + encoding + "'?>" + body;
}

std::string Body(const FM_XMLNode& root) {
  const std::string document = root.Serialize();
  return document.substr(document.find('\n') + 1);
}

TEST(XmlNode, ValuesKeepTheirWhiteSpaceAndAreDecodedOnce) {
  const FM_XMLNode root =
      Parsed("<R>\n <KW id='1' e=''> a&amp;lt;<![CDATA[<]]><!-- x -->b\t</KW>\n <KW> </KW>\n</R>");
  // White space between child elements is layout and is dropped, but an element without children
  // keeps even a single blank.
  EXPECT_EQ(root.GetData(), "");
  ASSERT_EQ(root.Children().size(), 2U);
  const FM_XMLNode& first = *root.FindChild("KW");
  // The escaped ampersand is decoded once, so the lt; after it stays text. The comment vanishes
  // without splitting the value.
  EXPECT_EQ(first.GetData(), " a&lt;<b\t");
  EXPECT_EQ(first.GetAttrib("id"), "1");
  EXPECT_TRUE(first.HasAttrib("e"));
  EXPECT_FALSE(first.HasAttrib("ID"));
  EXPECT_EQ(root.Children().back().GetData(), " ");
  EXPECT_EQ(root.FindChild("kw"), nullptr);
}

// Without a declaration, valid UTF-8 is read as such. One malformed byte makes the whole document
// Windows-1252, so the é before it comes out as two characters.
TEST(XmlNode, EveryEncodingIsReadAsAnsi) {
  const struct {
    std::string document;
    const char* data;
  } cases[] = {
      {"<R>é€</R>", "\xE9\x80"},
      {"\xEF\xBB\xBF<R>é&#x20AC;</R>", "\xE9\x80"},
      {"<R>\xE9\x80</R>", "\xE9\x80"},
      {"<?xml version='1.0'?><R>é\xE9</R>", "\xC3\xA9\xE9"},
      {Declared("utf-8", "<R>é</R>"), "\xE9"},
      {Declared("ISO-8859-1", "<R>\xE9</R>"), "\xE9"},
      {Declared("windows-1252", "<R>\xC3\xA9\x80</R>"), "\xC3\xA9\x80"},
  };
  for (const auto& c : cases) EXPECT_EQ(Parsed(c.document).GetData(), c.data) << c.document;
}

// Columns count characters, not bytes: ł is at 6, after a tag of three characters, é and a. The
// last case opens 256 elements of three characters each, and the next one, at column 769, is
// refused. Declared UTF-8 gets no second reading as Windows-1252.
TEST(XmlNode, ARefusalSaysWhereAndLeavesTheNodeAlone) {
  std::string deep;
  for (int i = 0; i < 100000; ++i) deep += "<a>";
  const struct {
    std::string document;
    const char* error;
  } cases[] = {
      {"", "no element found at line 1, column 1"},
      {"<R>\n<A></B></R>", "mismatched tag at line 2, column 6"},
      {"<R>\n\xE9</B>", "mismatched tag at line 2, column 4"},
      {"<R>\n<A>éał</A></R>", "character outside Windows-1252 at line 2, column 6"},
      {"<R>\n <A b='&#x142;'/></R>", "character outside Windows-1252 at line 2, column 2"},
      {"<!DOCTYPE R [<!ENTITY e 'x'>]><R>&e;</R>", "DOCTYPE not allowed at line 1, column 13"},
      {Declared("UTF-8", "\n<R>\xE9</R>"), "not well-formed (invalid token) at line 2, column 4"},
      {Declared("KOI8-R", "<R/>"), "unknown encoding at line 1, column 31"},
      {deep, "elements nested too deeply at line 1, column 769"},
  };
  for (const auto& c : cases) {
    FM_XMLNode root("KEPT");
    EXPECT_EQ(root.Load(c.document).value_or(XmlError()).Text(), c.error);
    EXPECT_EQ(Body(root), "<KEPT/>\n");
  }
}

TEST(XmlNode, ALargeValueIsReadWhole) {
  const std::string data(3000000, '\xE9');
  // Comparing inside EXPECT_TRUE keeps a failure from printing megabytes.
  EXPECT_TRUE(Parsed(FM_XMLNode("R", data).Serialize()).GetData() == data);
}

TEST(XmlNode, IsWrittenIndentedInUtf8) {
  FM_XMLNode root("R");
  FM_XMLNode& family = root.MakeChildEnd("FAMILY").SetAttrib("file", 1).SetAttrib("file", 2);
  // An element with text of its own is written on one line, as indenting would add white space to
  // its value.
  root.MakeChildEnd("MIXED", "a").MakeChildEnd("B");
  // The reference must stay valid although root has been given another child since.
  family.MakeChildEnd("KW", "\"L\xE9\" & <fils>");
  EXPECT_EQ(root.Serialize(), R"(<?xml version="1.0" encoding="UTF-8"?>
<R>
  <FAMILY file="2">
    <KW>"Lé" &amp; &lt;fils&gt;</KW>
  </FAMILY>
  <MIXED>a<B/></MIXED>
</R>
)");
}

TEST(XmlNode, EveryByteGivesAWellFormedDocumentAndAllButControlsComeBack) {
  for (int code = 0; code < 256; ++code) {
    const std::string text(2, static_cast<char>(code));
    // Tab and line breaks survive only if written as references where needed: a parser turns a
    // bare carriage return into a line feed, and in attributes all three into blanks.
    const bool survives = code >= ' ' || code == '\t' || code == '\n' || code == '\r';
    // The same bytes also serve as names, which XML restricts, so unfit characters have to be
    // replaced for Parsed to accept the document.
    FM_XMLNode root(text, text);
    root.SetAttrib("value", text).SetAttrib(text, "name");
    const FM_XMLNode back = Parsed(root.Serialize());
    EXPECT_EQ(back.GetData(), survives ? text : "  ") << code;
    EXPECT_EQ(back.GetAttrib("value"), back.GetData()) << code;
  }
  EXPECT_EQ(Body(FM_XMLNode("1st n\xE9")), "<_1st_né/>\n");
  EXPECT_EQ(Body(FM_XMLNode()), "<_/>\n");
}

// Host text keeps its UTF-8 characters even beyond Windows-1252, while the 0xC3 0xA9 put before it
// counts as two ANSI characters. The bytes 0xEF 0xBF 0xBF would be U+FFFF, which XML forbids, so
// they come out as three characters.
TEST(XmlNode, AHostsPathIsWrittenAsItWasGiven) {
  const std::string path = HostText("/été/日本&😀");
  FM_XMLNode root("R", "\xC3\xA9 " + path);
  root.SetAttrib("path", path);
  EXPECT_EQ(Body(root), "<R path=\"/été/日本&amp;😀\">Ã© /été/日本&amp;😀</R>\n");
  EXPECT_EQ(Body(FM_XMLNode("R", HostText("/\xE9t\xEF\xBF\xBF\xC3"))), "<R>/étï¿¿Ã</R>\n");
}

}  // namespace
}  // namespace kvw1z
