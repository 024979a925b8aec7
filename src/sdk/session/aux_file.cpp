/*
 * Reads from the session's auxiliary file in two stages, positioning and then reading, each run
 * through Retry and logged when it fails. The event log in turn calls AuxFileVersion for its
 * lines, so the two files depend on each other.
 */
#include "sdk/session/aux_file.h"

#include "platform/os/bytes.h"
#include "platform/os/clock.h"
#include "platform/os/numbers.h"
#include "sdk/session/event_log.h"

namespace kvw1z {
namespace {

constexpr int kRetries = 5;
constexpr int kVersionOffset = 984;

std::string Place(unsigned offset) {
  return Format("Offset=[%d] Handle=[%d]", static_cast<int>(offset), g_AuxFile.handle.Descriptor());
}

// Returns at the first success. With the default wait of 1000 ms, a stage that keeps failing
// blocks the caller for about five seconds.
template <typename Attempt>
bool Retry(const char* action, unsigned offset, Attempt attempt) {
  if (attempt()) return true;
  for (int retry = 1; retry <= kRetries && g_AuxFile.handle; ++retry) {
    SleepMilliseconds(g_AuxFile.retryWaitMs);
    if (!attempt()) continue;
    WriteEventLog(Format("Retries=[%d] when %s in UtilOdds::lSeekReadOrWrite(). %s", retry, action,
                         Place(offset).c_str()));
    return true;
  }
  return false;
}

std::string FailureText(const char* action, unsigned offset) {
  // Fetched first, before the calls that build the text can replace the system's last error.
  const std::string reason = LastErrorText();
  return Format(" Error %s in UtilOdds::lSeekReadOrWrite(). Retries [%d] exceeded. %s %s", action,
                kRetries, Place(offset).c_str(), reason.c_str());
}

bool Position(unsigned offset) {
  constexpr char kAction[] = "setting file pointer";
  if (Retry(kAction, offset, [&] { return g_AuxFile.handle.Seek(offset); })) return true;
  WriteEventLog(FailureText(kAction, offset));
  return false;
}

std::optional<std::string> Read(unsigned offset, size_t count) {
  constexpr char kAction[] = "reading";
  std::optional<std::string> bytes;
  const auto read = [&] { return (bytes = g_AuxFile.handle.ReadAt(offset, count)).has_value(); };
  if (Retry(kAction, offset, read)) return bytes;

  // Built before Size() and the extra log line, either of which could change the error that it
  // quotes.
  const std::string failure = FailureText(kAction, offset);
  if (const auto end = g_AuxFile.handle.Size(); end && *end < offset)
    WriteEventLog(Format("seeking past file end for a read [%d] [%d]", static_cast<int>(*end),
                         static_cast<int>(offset)));
  WriteEventLog(failure);
  return std::nullopt;
}

}  // namespace

std::optional<std::string> lSeekReadOrWrite(unsigned offset, size_t count) {
  return Position(offset) ? Read(offset, count) : std::nullopt;
}

int AuxFileVersion() {
  static int version = 0;
  if (!g_AuxFile.handle) return version;
  // Reads without Retry, because Retry writes to the event log and each log line asks for this
  // version: a failing read would call itself without end.
  if (const auto word = g_AuxFile.handle.ReadAt(kVersionOffset, sizeof(uint16_t)))
    version = ReadInt<uint16_t>(*word, 0);
  return version;
}

}  // namespace kvw1z
