// The text of a kCtlDiagnostic record: one finding of the last check run.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kvw1z {

struct StoredDiagnostic {
  int message = 0;
  // An item of list A has a keyword name, though it may be empty; an item of list B has none.
  std::optional<std::string_view> keyword{};
  bool secondClass = false;  // list A only: an item of kind 4 or 5

  bool operator==(const StoredDiagnostic&) const = default;
};

std::string ComposeDiagnosticText(const StoredDiagnostic& diagnostic);
// The result points into `text`.
StoredDiagnostic SplitDiagnosticText(std::string_view text);

}  // namespace kvw1z
