#include "keywords/import/attachments.h"

#include "keywords/import/notices.h"
#include "platform/os/ascii.h"
#include "platform/os/numbers.h"
#include "sdk/session/responses.h"
#include "sdk/text/encodings.h"

namespace kvw1z {
namespace {

constexpr size_t kMaxNameLength = 259;

struct Attachment {
  std::string name;
  std::string specifier;
  const FM_XMLNode* content;  // null when it is missing; an empty one makes an empty file

  bool IsComplete() const { return !name.empty() && !specifier.empty() && content != nullptr; }
};

std::string ChildText(const FM_XMLNode& element, std::string_view tag) {
  const FM_XMLNode* child = element.FindChild(tag);
  return child != nullptr ? child->GetData() : "";
}

Attachment ReadAttachment(const FM_XMLNode& element) {
  return {ChildText(element, "ATTACHMENTFILENAME"), ChildText(element, "ATTACHMENTKEYWORD"),
          element.FindChild("ATTACHMENTCONTENT")};
}

// A longer name would lose its extension, or lead to another file; content that the decoding
// would pass over in part would make another file.
std::string WhyNotWritten(const Attachment& attachment) {
  if (attachment.name.size() > kMaxNameLength)
    return Format("its file name is longer than %zu characters", kMaxNameLength);
  if (!IsBase64(attachment.content->GetData()))
    return "the content of " + Quoted(attachment.name) + " is not base64";
  return {};
}

std::string DescribeIncomplete(const Attachment& attachment) {
  const auto orBad = [](const std::string& text) { return text.empty() ? "bad" : text.c_str(); };
  return Format("Attachment Filename=%s, keyword=%s, Content:%s", orBad(attachment.name),
                orBad(attachment.specifier), attachment.content != nullptr ? "OK" : "bad");
}

void ImportAttachment(const Attachment& attachment, AttachmentFiles& files, KeywordImport& keywords,
                      FM_XMLNode& response) {
  if (!attachment.IsComplete()) return ReportXmlError(response, DescribeIncomplete(attachment));
  if (const std::string why = WhyNotWritten(attachment); !why.empty())
    return ReportNotStored(response, attachment.specifier, why);
  const std::string bytes = Base64Decode(attachment.content->GetData());
  const WrittenAttachment written = files.Write(attachment.name, bytes);
  if (written.storedName) {
    // A file that no keyword names would only stand in the way, or hide the one it replaced.
    if (!keywords.ApplyAttachmentName(attachment.specifier, *written.storedName)) files.UndoLast();
    return;
  }
  ReportXmlError(response,
                 Format("Could not open or write (%zu bytes) for attachment ", bytes.size()) +
                     HostText(written.path));
}

}  // namespace

void ImportAttachments(const FM_XMLNode& attachments, AttachmentFiles& files,
                       KeywordImport& keywords, FM_XMLNode& response) {
  for (const FM_XMLNode& element : attachments.Children())
    if (EqualsIgnoringCase(element.GetXmlTag(), "ATTACHMENTFILE"))
      ImportAttachment(ReadAttachment(element), files, keywords, response);
}

}  // namespace kvw1z
