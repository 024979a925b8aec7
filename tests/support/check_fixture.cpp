/*
 * Runs a check rule on table rows and compares what it posts with what the row expects. For each
 * case a session is opened, the store filled and the rule run; then both sides are turned into
 * text lines, list B before list A, and compared as strings. Order therefore matters within a
 * list, but not between the two.
 */
#include "support/check_fixture.h"

#include <gtest/gtest.h>

#include <map>

#include "keywords/dictionary/dictionary.h"
#include "platform/os/numbers.h"
#include "sdk/session/messages.h"
#include "sdk/session/session.h"
#include "support/test_session.h"

namespace kvw1z {
namespace {

struct Routing {
  char list;
  int kind;
};

// Some types share a routing, such as kWarning2 and kNotice8, so a test cannot tell them apart. A
// type without an entry makes at() throw.
const std::map<ChkPostType, Routing> kRoutings = {
    {kError1, {'B', 0}},   {kWarning2, {'A', 0}}, {kNotice3, {'A', 3}}, {kError5, {'B', 1}},
    {kWarning6, {'A', 1}}, {kNotice7, {'A', 2}},  {kNotice8, {'A', 0}}, {kNotice9, {'A', 5}},
    {kNotice10, {'A', 4}}, {kNotice11, {'A', 1}},
};

std::string Line(int message, Routing routing, Place at, const std::string& text) {
  return Format("%d in %c kind %d at %d (%d, %d, %d) %s\n", message, routing.list, routing.kind,
                at.kw, at.row, at.subRow, at.column, text.c_str());
}

std::string Expected(char list, const std::vector<Finding>& findings) {
  std::string lines;
  for (const Finding& finding : findings)
    if (const Routing routing = kRoutings.at(finding.type); routing.list == list)
      lines += Line(finding.message, routing, finding.at, finding.text);
  return lines;
}

std::string Posted(char list, const std::vector<ChkDiagItem>& items) {
  std::string lines;
  // The items hold keyword indexes, which AttrOf turns into numbers, so this must run while the
  // case's session is open.
  for (const auto& [pos, kind, message, text] : items) {
    EXPECT_TRUE(message >= kMessageNumberLimit || !GetMessageText(message).empty())
        << "message " << message << " has no text";
    const Place at = At(AttrOf(pos.kwIndex).kwNo, pos.row, pos.subRow, pos.column);
    lines += Line(message, {list, kind}, at, text);
  }
  return lines;
}

}  // namespace

std::vector<CheckCase> EachWith(const std::vector<Sent>& common, std::vector<CheckCase> cases) {
  for (CheckCase& c : cases) c.values.insert(c.values.begin(), common.begin(), common.end());
  return cases;
}

void UseFrench() { g_Language = LanguageCode::kFrench; }

void ExpectFindings(ReturnType returnType, Chk& chk, const std::function<void()>& rule,
                    const std::vector<CheckCase>& cases, std::string_view dictionary) {
  for (const CheckCase& c : cases) {
    SCOPED_TRACE(c.name);
    const TestSession session = dictionary.empty() ? TestSession(returnType, c.taxYear)
                                                   : TestSession(returnType, c.taxYear, dictionary);
    FillStore(c.values);
    if (c.prepare) c.prepare();
    // The same object serves every case, so a run is begun for each, once the values and whatever
    // prepare sets are in place.
    chk.BeginRun();
    rule();
    const std::string posted =
        Posted('B', chk.Findings().listB) + Posted('A', chk.Findings().listA);
    const std::string expected = Expected('B', c.findings) + Expected('A', c.findings);
    // Prints both texts whole, so that a missing, extra or misplaced line can be seen.
    if (posted != expected) ADD_FAILURE() << "expected:\n" << expected << "posted:\n" << posted;
  }
}

}  // namespace kvw1z
