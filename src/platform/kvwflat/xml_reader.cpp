#include <expat.h>

#include <algorithm>
#include <exception>
#include <memory>
#include <new>
#include <utility>

#include "platform/kvwflat/xml_node.h"
#include "platform/kvwflat/xml_text.h"
#include "platform/os/ascii.h"
#include "platform/os/code_pages.h"
#include "platform/os/numbers.h"

namespace kvw1z {
namespace {

// Trees are copied, written and destroyed recursively, on a stack that belongs to the host.
constexpr size_t kMaxDepth = 256;

// expat copies what it is fed, so a large attachment goes in by pieces.
constexpr size_t kPieceSize = size_t{1} << 20;

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";
constexpr const char* kNotAnsi = "character outside Windows-1252";

// False when ANSI lacks one of the characters. Nearly all text is ASCII, and is taken as it is.
bool AppendAsAnsi(std::string& text, std::string_view utf8) {
  if (std::ranges::all_of(utf8, [](unsigned char byte) { return byte < 0x80; })) {
    text += utf8;
    return true;
  }
  const std::optional<std::string> ansi = Utf8ToAnsi(utf8);
  if (ansi) text += *ansi;
  return ansi.has_value();
}

int CountLeadingAnsiChars(std::string_view utf8) {
  int count = 0;
  for (; !utf8.empty(); ++count) {
    const std::string_view character = utf8.substr(0, Utf8CharLength(utf8.front()));
    if (!Utf8ToAnsi(character)) break;
    utf8.remove_prefix(character.size());
  }
  return count;
}

// The one encoding that expat does not read by itself.
bool IsWindows1252(std::string_view document, std::string_view declaredEncoding) {
  if (document.starts_with(kUtf8ByteOrderMark)) return false;
  if (declaredEncoding.empty()) return !IsValidUtf8(document);
  return EqualsIgnoringCase(declaredEncoding, "Windows-1252") ||
         EqualsIgnoringCase(declaredEncoding, "CP1252");
}

}  // namespace

// One run of expat over one document.
class XmlTreeBuilder {
 public:
  // A given encoding holds over the one that the document declares.
  explicit XmlTreeBuilder(const char* encoding) : parser_(XML_ParserCreate(encoding)) {
    if (!parser_) throw std::bad_alloc();
    XML_SetUserData(parser_.get(), this);
    XML_SetXmlDeclHandler(parser_.get(), Handler<&XmlTreeBuilder::OnDeclaration>);
    XML_SetStartDoctypeDeclHandler(parser_.get(), Handler<&XmlTreeBuilder::OnDoctype>);
    XML_SetStartElementHandler(parser_.get(), Handler<&XmlTreeBuilder::OnStart>);
    XML_SetEndElementHandler(parser_.get(), Handler<&XmlTreeBuilder::OnEnd>);
    XML_SetCharacterDataHandler(parser_.get(), Handler<&XmlTreeBuilder::OnText>);
  }

  std::optional<XmlError> Build(std::string_view document, FM_XMLNode& root) {
    const bool parsed = Feed(document);
    if (exception_) std::rethrow_exception(exception_);
    if (refusal_) return refusal_;
    if (!parsed) return ErrorHere(XML_ErrorString(XML_GetErrorCode(parser_.get())));
    root = std::move(root_);
    return std::nullopt;
  }

  const std::string& DeclaredEncoding() const { return declaredEncoding_; }

 private:
  struct FreeParser {
    void operator()(XML_Parser parser) const { XML_ParserFree(parser); }
  };

  // No exception may pass through expat, which also calls on for a while after it is stopped.
  template <auto kMethod, typename... Arguments>
  static void Handler(void* userData, Arguments... arguments) {
    auto& self = *static_cast<XmlTreeBuilder*>(userData);
    if (self.refusal_ || self.exception_) return;
    try {
      (self.*kMethod)(arguments...);
    } catch (...) {
      self.exception_ = std::current_exception();
    }
    if (self.refusal_ || self.exception_) XML_StopParser(self.parser_.get(), XML_FALSE);
  }

  bool Feed(std::string_view rest) {
    do {
      const std::string_view piece = rest.substr(0, kPieceSize);
      rest.remove_prefix(piece.size());
      if (XML_Parse(parser_.get(), piece.data(), static_cast<int>(piece.size()), rest.empty()) !=
          XML_STATUS_OK)
        return false;
    } while (!rest.empty());
    return true;
  }

  XmlError ErrorHere(const char* reason, int charactersOn = 0) const {
    return {static_cast<int>(XML_GetCurrentLineNumber(parser_.get())),
            static_cast<int>(XML_GetCurrentColumnNumber(parser_.get()) + 1 + charactersOn), reason};
  }

  // A fault in a name or an attribute is placed at the start of its tag.
  std::string DecodeInTag(std::string_view utf8) {
    std::string ansi;
    if (!AppendAsAnsi(ansi, utf8)) refusal_ = ErrorHere(kNotAnsi);
    return ansi;
  }

  void OnDeclaration(const char* /*version*/, const char* encoding, int /*standalone*/) {
    if (encoding != nullptr) declaredEncoding_ = encoding;
  }

  void OnDoctype(const char* /*name*/, const char* /*systemId*/, const char* /*publicId*/,
                 int /*hasSubset*/) {
    refusal_ = ErrorHere("DOCTYPE not allowed");
  }

  void OnStart(const char* tag, const char** attribs) {
    if (open_.size() == kMaxDepth) refusal_ = ErrorHere("elements nested too deeply");
    FM_XMLNode& node = open_.empty() ? root_ : open_.back()->children_.emplace_back();
    open_.push_back(&node);
    node.tag_ = DecodeInTag(tag);
    for (; *attribs != nullptr; attribs += 2)
      node.attribs_.push_back({DecodeInTag(attribs[0]), DecodeInTag(attribs[1])});
  }

  void OnEnd(const char* /*tag*/) {
    FM_XMLNode& node = *open_.back();
    open_.pop_back();
    if (!node.children_.empty() && node.data_.find_first_not_of(kWhiteSpace) == std::string::npos)
      node.data_.clear();
  }

  void OnText(const char* text, int length) {
    const std::string_view utf8(text, length);
    if (!AppendAsAnsi(open_.back()->data_, utf8))
      refusal_ = ErrorHere(kNotAnsi, CountLeadingAnsiChars(utf8));
  }

  std::unique_ptr<XML_ParserStruct, FreeParser> parser_;
  FM_XMLNode root_;
  std::vector<FM_XMLNode*> open_;
  std::string declaredEncoding_;
  std::optional<XmlError> refusal_;
  std::exception_ptr exception_;
};

std::string XmlError::Text() const {
  return Format("%s at line %d, column %d", reason.c_str(), line, column);
}

std::optional<XmlError> FM_XMLNode::Load(std::string_view document) {
  XmlTreeBuilder builder(nullptr);
  std::optional<XmlError> error = builder.Build(document, *this);
  if (!error || !IsWindows1252(document, builder.DeclaredEncoding())) return error;
  return XmlTreeBuilder("UTF-8").Build(AnsiToUtf8(document), *this);
}

}  // namespace kvw1z
