#include "platform/kvwflat/stored_diagnostic.h"

#include "platform/os/numbers.h"

namespace kvw1z {
namespace {

constexpr std::string_view kSecondClassSuffix = "\xF1 2";

}  // namespace

std::string ComposeDiagnosticText(const StoredDiagnostic& diagnostic) {
  std::string text = std::to_string(diagnostic.message);
  if (!diagnostic.keyword) return text;
  text.append(" ").append(*diagnostic.keyword);
  if (diagnostic.secondClass) text += kSecondClassSuffix;
  return text;
}

StoredDiagnostic SplitDiagnosticText(std::string_view text) {
  StoredDiagnostic diagnostic{.message = ToInt(text),
                              .secondClass = text.ends_with(kSecondClassSuffix)};
  if (diagnostic.secondClass) text.remove_suffix(kSecondClassSuffix.size());
  if (const size_t blank = text.find(' '); blank != std::string_view::npos)
    diagnostic.keyword = text.substr(blank + 1);
  return diagnostic;
}

}  // namespace kvw1z
