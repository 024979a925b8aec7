/*
 * Reads the tax year out of a family path and compares two such paths by the file they lead to.
 */
#include "keywords/import/family_path.h"

#include <algorithm>
#include <string>

#include "platform/os/ascii.h"
#include "platform/os/files.h"
#include "platform/os/numbers.h"
#include "platform/os/paths.h"
#include "sdk/session/session.h"

namespace kvw1z {
namespace {

constexpr int kCentury = 2000;
constexpr int kLastYear = 9999;

// Only the folder is resolved, because the file itself may not exist; if that fails, the path is
// compared as written, in native form.
std::string LongFormOf(std::string_view path) {
  const std::optional<std::string> folder = RealPath(SplitPath(path).folder);
  return folder ? JoinPath(*folder, FileName(path)) : NativePath(path);
}

}  // namespace

int FamilyYearOf(std::string_view path) {
  const std::string_view extension = SplitPath(path).extension;
  const char letter = ToUpper(CharAt(extension, 1));
  const std::string_view digits = LeadingDigits(Slice(extension, 2));
  if (digits.empty() || std::string_view("CPST").find(letter) == std::string_view::npos)
    return g_TaxYear;
  // The digits of ".p24" give 2000 + 24 = 2024. They are capped at 7999, so a long run of digits
  // ends at the year 9999.
  return kCentury + std::min(ToInt(digits), kLastYear - kCentury);
}

bool IsSameFamilyPath(std::string_view a, std::string_view b) {
  return a == b || EqualsIgnoringCase(LongFormOf(a), LongFormOf(b));
}

}  // namespace kvw1z
