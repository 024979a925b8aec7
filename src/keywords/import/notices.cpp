/*
 * Joins the specifier with a reason, a change or a length and passes each finished line to
 * ReportXmlError together with the response; nothing is kept between calls.
 */
#include "keywords/import/notices.h"

#include "platform/os/numbers.h"
#include "sdk/session/responses.h"

namespace kvw1z {
namespace {

constexpr size_t kQuotedRoom = 40;

}  // namespace

std::string Quoted(std::string_view text) {
  const bool isLong = text.size() > kQuotedRoom;
  std::string quoted = "\"";
  // Of 41 characters the first 37 stay, and the dots bring the text between the quotes back to 40.
  // Without the cast to unsigned, letters above 0x7F would count as negative where char is signed,
  // and turn into blanks.
  for (const char c : text.substr(0, isLong ? kQuotedRoom - 3 : text.size()))
    quoted += static_cast<unsigned char>(c) < 0x20 ? ' ' : c;
  return quoted.append(isLong ? "...\"" : "\"");
}

void ReportNotStored(FM_XMLNode& response, std::string_view specifier, std::string_view why) {
  ReportXmlError(response,
                 std::string("Did not store KW ").append(specifier).append(": ").append(why));
}

void ReportCut(FM_XMLNode& response, std::string_view specifier, size_t kept) {
  ReportXmlError(
      response,
      std::string("Stored KW ").append(specifier).append(Format(" cut to %zu characters", kept)));
}

void ReportChanged(FM_XMLNode& response, std::string_view specifier, std::string_view change) {
  ReportXmlError(response, std::string("Stored KW ").append(specifier).append(" ").append(change));
}

void ReportPassedOver(FM_XMLNode& response, std::string_view specifier, std::string_view why) {
  ReportXmlError(response,
                 std::string("Passed over KW ").append(specifier).append(": ").append(why));
}

}  // namespace kvw1z
