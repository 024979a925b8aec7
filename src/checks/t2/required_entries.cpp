/*
 * Demands the further keywords that an entry calls for, and checks that certain codes count up
 * from 1. The passes start from a head or a link: Row gives what stands beside it, Instance what
 * it links to, and the finding depends on both. The four public functions share no state and do
 * not call each other, so their order affects only the order of findings.
 */
#include "checks/t2/required_entries.h"

#include <algorithm>
#include <cstdint>

#include "checks/base/vocabulary.h"

namespace kvw1z {
namespace {

// From 2017 an entry of 28780 or 28781 needs 28772.
void Require28772(Chk& chk, const KwDataItem& link) {
  if (g_TaxYear >= 2017 && Instance(link).IsLinked()) chk.RequireInInstance(kNotice7, link, 28772);
}

// From 2017 the row needs 28776, and code 6 of it there or in a later row.
void RequireCode6Of28776(Chk& chk, const KwDataItem& head) {
  if (g_TaxYear < 2017) return;
  const KwDataItem* first = Row(head).First(28776);
  // The search runs from the row's first 28776 to the end of all its values, so a code 6 in an
  // earlier row does not count. This needs First to point into the same contiguous list that
  // Values returns.
  if (!first || !FindCode({first, std::to_address(Values(28776).end())}, 6))
    chk.PostKwAtNode(kNotice7, 28776, head, 111);
}

void CheckEntry28781(Chk& chk, const KwDataItem& head) {
  const KwDataItem* link = Row(head).First(28781);
  if (!link) return;
  chk.RequireInInstance(kError5, *link, 26778);
  RequireCode6Of28776(chk, head);
  Require28772(chk, *link);
}

void CheckEntry28780(Chk& chk, const KwDataItem& head) {
  const KwDataItem* link = Row(head).First(28780);
  if (!link) return;
  chk.RequireInInstance(kError5, *link, 26778);
  Require28772(chk, *link);
}

// From 2017 an entry of 28408 needs 28762, 26778, and one of three further keywords.
void CheckEntry28408(Chk& chk, const KwDataItem& head) {
  const KwDataItem* link = Row(head).First(28408);
  if (g_TaxYear < 2017 || !link || !Instance(*link).IsLinked()) return;
  for (const int kwNo : {28762, 26778}) chk.RequireInInstance(kNotice7, *link, kwNo);
  // One of the three is enough, so the finding goes to the link and not to a particular missing
  // keyword.
  if (!Instance(*link).HasAny({28772, 28159, 23050})) chk.PostNode(kNotice7, *link, 879);
}

// From 2017 an entry of 28764 needs three keywords.
void CheckEntry28764(Chk& chk, const KwDataItem& head) {
  const KwDataItem* link = Row(head).First(28764);
  if (g_TaxYear < 2017 || !link || !Instance(*link).IsLinked()) return;
  for (const int kwNo : {28762, 26778, 28772}) chk.RequireInInstance(kNotice7, *link, kwNo);
}

// Under code 2 of 21603, the first three codes of 29102 need 29105 to go with 29104 or 29654.
void Require29105(Chk& chk, const KwDataItem& link) {
  // Three places are involved: 21603 is in the link's row, 29102 in the linked instance, and
  // 29104, 29654 and 29105 in the row of that 29102.
  if (!Row(link).HasCode(21603, 2)) return;
  for (const KwDataItem& value : Instance(link).ValuesWithCode(29102, {1, 2, 3}))
    if (Row(value).HasAny({29104, 29654})) chk.RequireBeside(kError5, value, 29105);
}

// A keyword of the entry that calls for another under some codes of 21603.
struct Cause {
  int kw;
  Codes codesOf21603;
  ChkPostType type;
};

// Only the first cause that holds is reported.
void RequireFor(Chk& chk, const KwDataItem& link, int kwNo, std::initializer_list<Cause> causes) {
  // The order of causes sets the severity. For 29651, a 29654 gives an error under code 2 and a
  // notice under code 1; if the row has both codes, the error wins because it is listed first. The
  // search ends at a cause that holds even when the required keyword is present.
  for (const Cause& cause : causes) {
    const KwDataItem* value = Instance(link).First(cause.kw);
    if (value && Row(link).HasCode(21603, cause.codesOf21603))
      return chk.RequireInInstance(cause.type, *value, kwNo);
  }
}

void CheckEntry29649(Chk& chk, const KwDataItem& link) {
  Require29105(chk, link);
  RequireFor(chk, link, 29662, {{29663, 1, kNotice7}});
  RequireFor(
      chk, link, 29651,
      {{29104, 2, kError5}, {29654, 2, kError5}, {29654, 1, kNotice7}, {29659, 1, kNotice7}});
  RequireFor(chk, link, 29114,
             {{29104, 2, kError5}, {29654, {1, 2, 3}, kError5}, {29659, {1, 3}, kError5}});
  RequireFor(chk, link, 29133, {{29654, 3, kError5}, {29659, 3, kError5}});
  if (Row(link).HasCode(21603, 1)) chk.RequireInInstance(kWarning6, link, 29113);
}

// Sorting makes the order of entry irrelevant. After a mismatch the count resumes from the code
// found, so 1, 2, 4, 5 gives one finding, at 4, and 1, 1, 2 gives one for the repeat. Findings are
// placed at the last value as entered, which exists whenever the loop runs.
void CheckCodeSequence(Chk& chk, ValueList values) {
  std::vector<int> codes;
  for (const KwDataItem& value : values) codes.push_back(value.Code());
  std::ranges::sort(codes);
  int64_t expected = 1;
  for (const int code : codes) {
    if (code != expected) chk.Post(kWarning6, WithoutColumn(values.back()), 334);
    // Widened before adding, so that the largest int does not overflow.
    expected = int64_t{code} + 1;
  }
}

}  // namespace

// The code of the head selects which link is examined; a head with a code outside 1 to 4 asks for
// nothing.
void RequireEntries28402(Chk& chk) {
  for (const KwDataItem& head : Values(28402)) {
    if (head.Code() == 1) CheckEntry28408(chk, head);
    if (head.Code() == 2) CheckEntry28764(chk, head);
    if (head.Code() == 3) CheckEntry28780(chk, head);
    if (head.Code() == 4) CheckEntry28781(chk, head);
  }
}

void RequireEntries27422(Chk& chk) {
  for (const KwDataItem& link : Values(27422))
    if (const Instance entry(link); entry.IsLinked() && !entry.HasAny({27423, 23090, 27417}))
      chk.PostKwAtNode(kNotice7, 27423, link, kMsgRequired, OrNames({23090, 27417}));
}

void RequireEntries29649(Chk& chk) {
  for (const KwDataItem& link : Values(29649)) CheckEntry29649(chk, link);
}

void CheckCodeSequences(Chk& chk) {
  // 29110 and 29111 are counted separately, and afresh in each instance, so each list must start
  // again at 1.
  for (const KwDataItem& link : Values(29099))
    for (const int kwNo : {29110, 29111}) CheckCodeSequence(chk, Instance(link).Values(kwNo));
  for (const KwDataItem& head : Values(21603)) CheckCodeSequence(chk, Row(head).Values(29120));
}

}  // namespace kvw1z
