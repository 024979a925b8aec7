// A new corporation or partnership opens with default rows, and a host's values must find them.
#include <gmock/gmock.h>

#include "support/host.h"
#include "support/test_session.h"

namespace kvw1z::host {
namespace {

using testing::ElementsAre;

// Stores requests for a new client and reads the rows back, to show which row a value reaches when
// default rows are already there. The tests run for both RT_T2 and RT_T5013, with a new session
// for each test. An expected Value gives the keyword number, the text, the row, the place within
// the row and the companion; the row is a position, so it can differ from the code sent in the
// head.
class BusinessRowsTest : public testing::TestWithParam<ReturnType> {
 protected:
  TestSession session_{GetParam(), 2024};
};

TEST_P(BusinessRowsTest, JurisdictionsReplaceTheDeletedDefaultsHoweverTheyAreSent) {
  const std::string requests[] = {
      Kw("20120", "1") + Kw("20030", "federal") + Kw("20120", "2") + Kw("20020", "two") +
          Kw("20120", "9") + Kw("20020", "nine"),
      Insert("20120", "1") + Kw("20030", "federal") + Insert("20120", "2") + Kw("20020", "two") +
          Insert("20120", "9") + Kw("20020", "nine"),
      Kw("20120(1)/20030", "federal") + Kw("20120(2)/20020", "two") + Kw("20120(9)/20020", "nine"),
  };
  for (const std::string& request : requests) {
    SCOPED_TRACE(request);
    const Client client = CreateClient();
    // The empty 20120 comes before the rest, or the default 01 would stay in the list. Code 9
    // lands in row 3, which is why nine is expected there and not in row 9.
    Store(client, Kw("20120", "") + request);
    EXPECT_THAT(TextsOf(client, "20120"), ElementsAre("1", "2", "9"));
    EXPECT_THAT(ValuesOf(client, "20030"), ElementsAre(Value{20030, "federal", 1}));
    EXPECT_THAT(ValuesOf(client, "20020"),
                ElementsAre(Value{20020, "two", 2}, Value{20020, "nine", 3}));
  }
}

TEST_P(BusinessRowsTest, LaterRequestsNameTheProvinceAndCorrectItsNumber) {
  const Client client = CreateClient();
  Store(client, Kw("NAME", "Acme"));
  EXPECT_THAT(TextsOf(client, "20120"), ElementsAre("1", "01"));
  EXPECT_FALSE(HasDiagnostic(client, 476));

  // A head whose code is already present selects that row, so 2 opens row 3 once and the next
  // request replaces wrong with right. A 20030 without a head still reaches row 1.
  Store(client, Kw("20120", "2") + Kw("20020", "wrong"));
  Store(client, Kw("20120", "2") + Kw("20020", "right"));
  Store(client, Kw("20120", "1") + Kw("20030", "wrong"));
  Store(client, Kw("20030", "federal"));
  EXPECT_THAT(TextsOf(client, "20120"), ElementsAre("1", "01", "2"));
  EXPECT_THAT(ValuesOf(client, "20020"), ElementsAre(Value{20020, "right", 3}));
  EXPECT_THAT(ValuesOf(client, "20030"), ElementsAre(Value{20030, "federal", 1}));

  // After the head 01, an empty 20120 deletes that row alone; 1 and 2 stay.
  Store(client, Kw("20120", "01") + Kw("20120", ""));
  EXPECT_THAT(TextsOf(client, "20120"), ElementsAre("1", "2"));
}

TEST_P(BusinessRowsTest, ValuesFollowTheirHeadPastTheDefaults) {
  const Client client = CreateClient();
  // Code 2 of 25100 sent twice in one request makes two rows, while the 20170 of code 1 in the
  // later request finds the first one again. Dates go in as 31122023 and come back as 31-12-2023.
  Store(client, Kw("20170", "1") + Kw("20180", "first") + Kw("20200", "2") + Kw("20170", "2") +
                    Kw("20200", "9") + Kw("21805", "2") + Kw("20670", "31122023") +
                    Kw("21805", "3") + Kw("20670", "31122022") + Kw("25100", "2") +
                    Kw("21700", "one") + Kw("25100", "2") + Kw("21700", "other") +
                    Kw("22050", "900") + Kw("27062(64)", "500") + Kw("27062(45)", "400"));
  Store(client, Kw("20170", "1") + Kw("20180", "corrected"));

  EXPECT_THAT(ValuesOf(client, "20180"), ElementsAre(Value{20180, "corrected", 1}));
  EXPECT_THAT(ValuesOf(client, "20200"), ElementsAre(Value{20200, "2", 1}, Value{20200, "9", 2}));
  EXPECT_THAT(ValuesOf(client, "20670"),
              ElementsAre(Value{20670, "31-12-2023", 1}, Value{20670, "31-12-2022", 2}));
  EXPECT_THAT(ValuesOf(client, "21700"),
              ElementsAre(Value{21700, "one", 1}, Value{21700, "other", 2}));
  // No head separates these two, so they share row 1 and are told apart by place and companion.
  EXPECT_THAT(ValuesOf(client, "27062"),
              ElementsAre(Value{27062, "500", 1, 1, "64"}, Value{27062, "400", 1, 2, "45"}));
}

TEST_P(BusinessRowsTest, ASoundReturnPassesTheGenericChecks) {
  const Client client = CreateClient();
  Store(client, Kw("NAME", "Acme") + Kw("20010", "31122024") + Kw("20500", "1") + Kw("28396", "1") +
                    Kw("20290", "01-01-2010") + Kw("22050", "1000") + Kw("26901", "1") +
                    Kw("27353", "1") + Kw("20120", "5") + Kw("27486(1)", "01-01-2024") +
                    Kw("27486(2)", "30-06-2024"));
  for (const int message : {47, 204, 449, 475, 476, 586, 850})
    EXPECT_FALSE(HasDiagnostic(client, message)) << message;
  EXPECT_THAT(ValuesOf(client, "27486"), ElementsAre(Value{27486, "01-01-2024", 1, 1, "1"},
                                                     Value{27486, "30-06-2024", 1, 2, "2"}));
}

INSTANTIATE_TEST_SUITE_P(CorporationAndPartnership, BusinessRowsTest,
                         testing::Values(RT_T2, RT_T5013));

}  // namespace
}  // namespace kvw1z::host
