#include "sdk/session/event_log.h"

#include <algorithm>
#include <string>

#include "platform/os/clock.h"
#include "platform/os/files.h"
#include "platform/os/numbers.h"
#include "platform/os/paths.h"
#include "sdk/session/aux_file.h"
#include "sdk/session/session.h"

namespace kvw1z {

namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr size_t kLongestLine = 503;

// No event belongs to a client, so ~C is 0.
std::string EventLine(std::string_view message) {
  const LocalTime now = LocalNow();
  std::string line =
      Format("~D=%02d/%02d/%02d-%02d:%02d ~U=%-4s ~Y=%d ~V=%-4d ~T=%d ~C=%-7d ~F=%s ",
             now.year % 100, now.month, now.day, now.hour, now.minute, g_UserCode.c_str(),
             g_TaxYear, AuxFileVersion(), g_ReturnType, 0, g_DataFolder.c_str());
  if (!message.starts_with('~')) line += "~M=";
  line += message;
  line.resize(std::min(line.size(), kLongestLine - kLineEnd.size()));
  return line.append(kLineEnd);
}

}  // namespace

void WriteEventLog(std::string_view message) {
  const std::string line = EventLine(message);
  AppendToFile("log/KV#EVENT.TXT", line);

  // A new data folder gets its log folder, but a mistyped one is not created for a log's sake.
  const std::string logFolder = JoinPath(g_DataFolder, "Log");
  if (IsFolder(g_DataFolder) && MakeFolders(logFolder))
    AppendToFile(JoinPath(logFolder, "KV#EVENT.TXT"), line);
}

}  // namespace kvw1z
