#include "sdk/exports/frame.h"

#include <gtest/gtest.h>

#include <new>

namespace kvw1z {
namespace {

TEST(Frame, ACallWithinAnExclusiveCallIsRefusedAndLeavesTheFlagSet) {
  const SdkResult result = RunExclusive([] {
    EXPECT_EQ(RunExclusive([] { return KVW1Z_S_OK; }), KVW1Z_E_BUSY);
    EXPECT_TRUE(g_SdkBusy);
    return RunCall([] { return KVW1Z_E_BAD_SIN; });
  });
  EXPECT_EQ(result, KVW1Z_E_BAD_SIN);
  EXPECT_FALSE(g_SdkBusy);
}

TEST(Frame, AnExceptionBecomesAFailureAndClearsTheFlag) {
  EXPECT_EQ(RunExclusive([]() -> SdkResult { throw std::bad_alloc(); }), KVW1Z_E_FAIL);
  EXPECT_FALSE(g_SdkBusy);
}

TEST(Frame, AClientTextIsANumberAndAPlanLetter) {
  const struct {
    const char* text;
    std::optional<ClientAndPlan> parsed;
  } cases[] = {
      {"1234", {{1234, 0}}},   {" 1234 B", {{1234, 2}}}, {"123 bxyz", {{123, 2}}},
      {"12h", {{12, 8}}},      {"", {{0, 0}}},           {"c", {{0, 3}}},
      {"12i", std::nullopt},   {"1234-", std::nullopt},  {"-5", std::nullopt},
      {"12 34", std::nullopt}, {nullptr, std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ParseClientIdAndPlan(c.text, kLastPlanToRead), c.parsed) << TextOrEmpty(c.text);
}

}  // namespace
}  // namespace kvw1z
