// What a host does through the public calls. Whatever the library refuses throws, so that no
// failure is timed in place of the work.
#pragma once

#include <string>
#include <string_view>

#include "kvw1z/kvw1z.h"
#include "support/temp_folder.h"

namespace kvw1z::bench {

void Require(bool holds, std::string_view what);

// A new data folder for 2024, with the session open on it.
class Office {
 public:
  explicit Office(int returnType = KVW1Z_RT_T1) : returnType_(returnType) { Open(); }

  // Takes the one session of the process back from another office.
  void Open() const;
  const TempFolder& Folder() const { return folder_; }

 private:
  TempFolder folder_;
  int returnType_;
};

struct Client {
  std::string familyPath;
  std::string number;
};

Client CreateClient();
void Update(const Client& client, const std::string& request);
// Every value and diagnostic. The next call overwrites the text.
const char* ReadAll(const Client& client);
std::string FindBySin(int sin);

void ExportAllFamilies(const TempFolder& to);
void ImportAllFamilies(const TempFolder& from);

int CountOf(std::string_view text, std::string_view part);

}  // namespace kvw1z::bench
