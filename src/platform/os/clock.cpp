#include "platform/os/clock.h"

#include <chrono>
#include <ctime>
#include <thread>

namespace kvw1z {

int64_t EpochSeconds() { return std::time(nullptr); }

LocalTime ToLocalTime(int64_t epochSeconds) {
  const std::time_t time = epochSeconds;
  std::tm local{};
  if (localtime_r(&time, &local) == nullptr) return {};
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
          local.tm_hour,        local.tm_min,     local.tm_sec};
}

LocalTime LocalNow() { return ToLocalTime(EpochSeconds()); }

void SleepMilliseconds(int milliseconds) {
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

}  // namespace kvw1z
