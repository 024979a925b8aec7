// Update requests, one after another, for the members, plans and years of one family. The input is
// what SendRequests takes.
#include "platform/os/numbers.h"
#include "support/keyword_values.h"
#include "support/office.h"

namespace kvw1z::fuzz {
namespace {

// Closes the request around it and opens another, so that the lines before and after both stay
// well formed. "client 1" stands twice and so comes up in two of six picks.
Lines NextRequest(Dice& dice) {
  return {"</KEYWORDS></CLIENT>",
          dice.Pick({"client 1", "client 1", "client 2", "client 3", "client 1b", "next year"}),
          "<CLIENT><KEYWORDS>"};
}

// Attachments stand beside KEYWORDS, so that element is closed first and a new request follows.
// The name "../a" points out of the attachment folder.
Lines Attachment(Dice& dice, const Place& place) {
  const int kwNo = place.keywords.Attr(SomeKeywordIndex(dice, place)).kwNo;
  return {"</KEYWORDS><ATTACHMENTS><ATTACHMENTFILE>",
          Format("<ATTACHMENTFILENAME>%s</ATTACHMENTFILENAME>", dice.Pick({"a.pdf", "../a", "a"})),
          "<ATTACHMENTKEYWORD>" + SomeSpecifier(dice, place, kwNo) + "</ATTACHMENTKEYWORD>",
          "<ATTACHMENTCONTENT>TWFu</ATTACHMENTCONTENT>",
          "</ATTACHMENTFILE></ATTACHMENTS></CLIENT>",
          "client 1",
          "<CLIENT><KEYWORDS>"};
}

}  // namespace

void Run(const Input& input) {
  Office office(input.type, input.year);
  SendRequests(office, input.lines);
}

Lines NewLines(Dice& dice, const Place& place) {
  // About 2.5% of the calls start a new request and 1% add an attachment; the rest add entries.
  if (dice.OneIn(40)) return NextRequest(dice);
  if (dice.OneIn(100)) return Attachment(dice, place);
  return AsEntries(dice, place, SomeValues(dice, place));
}

}  // namespace kvw1z::fuzz
