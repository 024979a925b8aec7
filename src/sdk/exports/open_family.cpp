#include "sdk/exports/open_family.h"

#include <algorithm>
#include <climits>

#include "platform/os/ascii.h"
#include "platform/os/numbers.h"
#include "platform/os/paths.h"
#include "sdk/exports/frame.h"

namespace kvw1z {
namespace {

constexpr int kCentury = 2000;

std::string_view FromFirstDigit(std::string_view text) {
  return Slice(text, text.find_first_of("0123456789"));
}

}  // namespace

FlatResult<CFamFile> OpenFamilyToRead(std::string_view familyPath, std::string_view yearDigits) {
  const int years = std::min(ToInt(yearDigits), INT_MAX - kCentury);
  return CFamFile::InitializeFromFile(familyPath, years != 0 ? kCentury + years : g_TaxYear);
}

SdkResult WithClientToRead(const char* familyPath, const char* clientText, const ClientWork& work) {
  if (!IsSessionOpen()) return KVW1Z_E_NOT_INITIALIZED;
  if (familyPath == nullptr) return KVW1Z_E_BAD_PARAM;
  const auto family = OpenFamilyToRead(familyPath, FromFirstDigit(SplitPath(familyPath).extension));
  if (!family) return KVW1Z_E_FAMILY_NOT_FOUND;

  const std::optional<ClientAndPlan> asked = ParseClientIdAndPlan(clientText, kLastPlanToRead);
  if (!asked) return KVW1Z_E_BAD_PARAM;
  const CFamMemAllData* member = family->GetMemberById(asked->client);
  return member ? work(*family, *member, asked->plan) : KVW1Z_E_CLIENT_NOT_IN_FAMILY;
}

}  // namespace kvw1z
