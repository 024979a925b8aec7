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
  std::string name;  // of at most kMaxNameLength characters
  bool nameIsCut = false;
  std::string specifier;
  const FM_XMLNode* content;  // null when it is missing; an empty one makes an empty file

  bool IsComplete() const { return !name.empty() && !specifier.empty() && content != nullptr; }
};

std::string ChildText(const FM_XMLNode& element, std::string_view tag) {
  const FM_XMLNode* child = element.FindChild(tag);
  return child != nullptr ? child->GetData() : "";
}

Attachment ReadAttachment(const FM_XMLNode& element) {
  const std::string name = ChildText(element, "ATTACHMENTFILENAME");
  return {name.substr(0, kMaxNameLength), name.size() > kMaxNameLength,
          ChildText(element, "ATTACHMENTKEYWORD"), element.FindChild("ATTACHMENTCONTENT")};
}

std::string DescribeIncomplete(const Attachment& attachment) {
  const auto orBad = [](const std::string& text) { return text.empty() ? "bad" : text.c_str(); };
  return Format("Attachment Filename=%s, keyword=%s, Content:%s", orBad(attachment.name),
                orBad(attachment.specifier), attachment.content != nullptr ? "OK" : "bad");
}

void ImportAttachment(const Attachment& attachment, AttachmentFiles& files, KeywordImport& keywords,
                      FM_XMLNode& response) {
  if (!attachment.IsComplete()) return ReportXmlError(response, DescribeIncomplete(attachment));
  // A cut name would lead to another file, or give the file another extension.
  if (attachment.nameIsCut)
    return ReportNotStored(response, attachment.specifier,
                           Format("its file name is longer than %zu characters", kMaxNameLength));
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
