#pragma once

#include <cstdint>

namespace kvw1z {

struct LocalTime {
  int year = 0;   // four digits
  int month = 0;  // 1 to 12
  int day = 0;
  int hour = 0;
  int minute = 0;
  int second = 0;
};

// Seconds since 1 January 1970, UTC.
int64_t EpochSeconds();

LocalTime ToLocalTime(int64_t epochSeconds);
LocalTime LocalNow();

void SleepMilliseconds(int milliseconds);

}  // namespace kvw1z
