#pragma once

#include <string>

namespace kvw1z {

// How a load or a save ended; true when it succeeded.
struct [[nodiscard]] RecordOutcome {
  std::string error;  // why it failed, as an English sentence for the host

  explicit operator bool() const { return error.empty(); }
};

}  // namespace kvw1z
