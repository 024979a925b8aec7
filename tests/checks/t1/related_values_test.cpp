/*
 * Puts three groups of rules through the single check CheckKw15338: an age, amounts held against a
 * limit, and values that need an answer. Since one call covers them all, a row for one group also
 * shows that the other two stay silent. Most rows hang on which 14367 instance an entry belongs
 * to.
 */
#include <gtest/gtest.h>

#include "checks/t1/chk_t1.h"
#include "support/check_fixture.h"

namespace kvw1z {
namespace {

// clang-format off
TEST(RelatedValues, TheLinkedDateIs18YearsPast) {
  // For 2024 the border lies between two adjacent days: 31-12-2006 gives 18 years by the end of
  // the year, 01-01-2007 gives 17. The codes 3 and 2 must also meet in one instance of 14367.
  ExpectFindings(&ChkT1::CheckKw15338, {
    {"17 years", 2024, {{14367, "3"}, {15338, "01-01-2007"}, {15084, "2"}}, {{439, kWarning2, At(15338)}}},
    {"18 years", 2024, {{14367, "3"}, {15338, "31-12-2006"}, {15084, "2"}}, {}},
    {"another owner", 2024, {{14367, "2"}, {15338, "01-01-2007"}, {15084, "2"}}, {}},
    {"code 2 in another instance", 2024, {{14367, "3"}, {15338, "01-01-2007"}, New(14367, "3"), {15084, "2"}}, {}},
  });
}

TEST(RelatedValues, LinkedAmountsStayWithinTheirLimits) {
  // With a 16153 of 100, a 15772 of 100 passes, while 15773 and 16154 must stay at 99 or less
  // here. Two limits of 1 and 2 against a 15772 of 3 give 786 twice, once for each limit. A limit
  // is not borrowed from another instance: there even a 15772 of 0 is reported.
  ExpectFindings(&ChkT1::CheckKw15338, {
    {"only 15772 may equal its limit", 2024,
     {{14367, "1"}, {16153, "100"}, {15772, "100"}, {15773, "100"}, {16154, "100"}},
     {{787, kWarning2, At(15773)}, {788, kWarning2, At(16154)}}},
    {"within", 2024, {{14367, "1"}, {16153, "100"}, {15772, "100"}, {15773, "99"}, {16154, "99"}}, {}},
    {"two lower limits", 2024, {{14367, "1"}, {16153, "1"}, New(16153, "2"), {15772, "3"}},
     {{786, kWarning2, At(15772)}, {786, kWarning2, At(15772)}}},
    {"the limit of another instance", 2024, {{14367, "1"}, {15772, "0"}, New(14367, "2"), {16153, "9"}},
     {{786, kWarning2, At(15772)}}},
    {"not linked", 2024, {Stored(At(15772), "3")}, {}},
  });
}

TEST(RelatedValues, ValuesNeedAnAnswerOtherThan2) {
  // A missing answer is reported at the value; an answer of 2 adds a second finding at the answer
  // itself.
  ExpectFindings(&ChkT1::CheckKw15338, {
    {"no answers", 2024, {{16924, "1"}, {17126, "1"}}, {{337, kWarning2, At(16924)}, {63001, kWarning2, At(17126)}}},
    {"code 2", 2024, {{16924, "1"}, {16927, "2"}, {17126, "1"}, {17127, "2"}},
     {{337, kWarning2, At(16924)}, {336, kWarning2, At(16927)}, {63001, kWarning2, At(17126)},
      {63002, kWarning2, At(17127)}}},
    {"code 1, and a 17029", 2024, {{16924, "1"}, {16927, "1"}, {17029, "x"}}, {{329, kWarning2, At(17029)}}},
  });
}
// clang-format on

}  // namespace
}  // namespace kvw1z
