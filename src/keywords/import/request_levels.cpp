/*
 * Walks an update request from its root to the client it takes, and reports the elements left
 * beside that path. DescendToClient and ReportFurtherElements follow the same levels in the same
 * order, so a change to one must be matched in the other, or the notices would name elements that
 * were in fact used.
 */
#include "keywords/import/request_levels.h"

#include <iterator>
#include <map>

#include "keywords/import/notices.h"
#include "platform/os/ascii.h"
#include "platform/os/numbers.h"
#include "sdk/session/responses.h"

namespace kvw1z {
namespace {

// Each of these levels may be left out.
constexpr const char* kLevels[] = {"FAMILIES", "FAMILY", "CLIENT"};

void ReportPassedOverElement(FM_XMLNode& response, const FM_XMLNode& element, int number,
                             std::string_view why) {
  // A second client with ID 77 reads: Passed over CLIENT 2, ID "77", followed by the reason.
  std::string named = Format("Passed over %s %d", element.GetXmlTag().c_str(), number);
  if (element.HasAttrib("ID")) named += ", ID " + Quoted(element.GetAttrib("ID"));
  ReportXmlError(response, named.append(": ").append(why));
}

// The children of `parent` of that tag, from the `first` of them on.
void ReportOf(FM_XMLNode& response, const FM_XMLNode& parent, const char* tag, int first,
              std::string_view why) {
  // Children before the first one reported are counted too, so of three FAMILY elements the
  // notices name numbers 2 and 3.
  int number = 0;
  for (const FM_XMLNode& child : parent.Children())
    if (child.GetXmlTag() == tag && ++number >= first)
      ReportPassedOverElement(response, child, number, why);
}

void ReportFurtherOf(FM_XMLNode& response, const FM_XMLNode& parent, const char* tag,
                     std::string_view why) {
  ReportOf(response, parent, tag, 2, why);
}

// Each is named with its place among the children of its tag.
void ReportOthersOf(FM_XMLNode& response, const FM_XMLNode& parent,
                    bool (*isTaken)(std::string_view), std::string_view why) {
  std::map<std::string_view, int> numbers;
  for (const FM_XMLNode& child : parent.Children()) {
    const int number = ++numbers[child.GetXmlTag()];
    if (!isTaken(child.GetXmlTag())) ReportPassedOverElement(response, child, number, why);
  }
}

bool IsClientPart(std::string_view tag) { return tag == "KEYWORDS" || tag == "ATTACHMENTS"; }

// Case is ignored here, while the tags of a client's parts must match exactly.
bool IsAttachmentFile(std::string_view tag) { return EqualsIgnoringCase(tag, "ATTACHMENTFILE"); }

}  // namespace

const FM_XMLNode& DescendToClient(const FM_XMLNode& request) {
  const FM_XMLNode* element = &request;
  // A level that is not found leaves the element as it is, so a CLIENT directly under the request
  // is reached too.
  for (const char* tag : kLevels)
    if (const FM_XMLNode* child = element->FindChild(tag)) element = child;
  return *element;
}

void ReportFurtherElements(FM_XMLNode& response, const FM_XMLNode& request) {
  constexpr std::string_view kOneClient = "an update takes one client";
  const FM_XMLNode* element = &request;
  for (size_t level = 0; level < std::size(kLevels); ++level) {
    const FM_XMLNode* taken = element->FindChild(kLevels[level]);
    if (taken == nullptr) continue;
    ReportFurtherOf(response, *element, kLevels[level], kOneClient);
    // The update goes down into the one taken, and never reaches a lower level beside it.
    for (size_t lower = level + 1; lower < std::size(kLevels); ++lower)
      ReportOf(response, *element, kLevels[lower], 1, kOneClient);
    // The next level is sought inside the element taken. With a FAMILY and a CLIENT side by side,
    // the FAMILY is entered and the CLIENT beside it has been reported as number 1.
    element = taken;
  }
  if (element->GetXmlTag() != "CLIENT") return;
  for (const char* tag : {"KEYWORDS", "ATTACHMENTS"})
    ReportFurtherOf(response, *element, tag, "only the first is taken");
  // A second KEYWORDS passes this test by its tag, so it gets only the notice from the loop above.
  ReportOthersOf(response, *element, IsClientPart, "a client holds KEYWORDS and ATTACHMENTS");
  if (const FM_XMLNode* attachments = element->FindChild("ATTACHMENTS"))
    ReportOthersOf(response, *attachments, IsAttachmentFile, "ATTACHMENTS holds ATTACHMENTFILE");
}

}  // namespace kvw1z
