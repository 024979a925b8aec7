// The frame in which every exported function runs:
//
//   SdkResult KVW1Z_CreateEmptyFamily(...) { return RunExclusive([&] { return ...; }); }
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "kvw1z/kvw1z.h"
#include "sdk/session/session.h"

namespace kvw1z {

// Refuses a call made from within another; it is no protection against parallel threads.
inline bool g_SdkBusy = false;

// From a start-up that succeeded until the next close or initialisation.
inline bool g_SessionOpen = false;

// The session test: a call that needs the session's tables and fails it gives
// KVW1Z_E_NOT_INITIALIZED.
inline bool IsSessionOpen() { return g_SessionOpen && g_TaxYear != 0 && g_ReturnType != 0; }

// No exception may reach the host: one that leaves `work` gives `failure`.
template <typename Result, typename Work>
Result RunOr(Result failure, Work work) noexcept {
  try {
    return work();
  } catch (...) {
    return failure;
  }
}

// For the calls that only read.
template <typename Work>
SdkResult RunCall(Work work) noexcept {
  return RunOr(KVW1Z_E_FAIL, work);
}

// For the calls that use the busy flag.
template <typename Work>
SdkResult RunExclusive(Work work, SdkResult failure = KVW1Z_E_FAIL) noexcept {
  if (g_SdkBusy) return KVW1Z_E_BUSY;
  g_SdkBusy = true;
  const SdkResult result = RunOr(failure, work);
  g_SdkBusy = false;
  return result;
}

// For the host's texts where null means empty.
inline std::string_view TextOrEmpty(const char* text) { return text != nullptr ? text : ""; }

// As an undeclared request is read: UTF-8 when it is that, else Windows-1252.
std::string StoredText(const char* hostText);

struct ClientAndPlan {
  int client = 0;
  int plan = 0;  // 0 is the return itself, 1 is plan A

  bool operator==(const ClientAndPlan&) const = default;
};

inline constexpr int kLastPlanToRead = 8;
inline constexpr int kLastPlanToUpdate = 6;

// A client number, optional blanks and an optional plan letter. Nothing for a null text, for
// anything else after the number, and for a plan beyond `lastPlan`.
std::optional<ClientAndPlan> ParseClientIdAndPlan(const char* clientText, int lastPlan);

}  // namespace kvw1z
