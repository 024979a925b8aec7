/*
 * Turns the host's text arguments into checked values, and outcomes into XML attributes and
 * errors. The readers share one pattern: a bad argument is reported to the node passed in and
 * comes back as nullopt or false, so that a caller has only to stop. Lists of years and of family
 * ids are cut at the same separators, blanks and commas in any number. YearFilePath puts together
 * the names by which year files are found and written.
 */
#include "sdk/family/exchange.h"

#include "platform/kvwflat/file_dir.h"
#include "platform/os/ascii.h"
#include "platform/os/numbers.h"
#include "platform/os/paths.h"
#include "sdk/session/responses.h"
#include "sdk/session/session.h"

namespace kvw1z {
namespace {

constexpr size_t kMaxYears = 14;
constexpr std::string_view kSeparators = " ,";

// With nothing but separators left the position is npos, which a plain substr would answer with an
// exception. The loops that call this end on an empty view.
std::string_view SkipSeparators(std::string_view text) {
  return Slice(text, text.find_first_not_of(kSeparators));
}

YearRange AllowedYears() {
  // Without an open file directory the range hangs on the session's tax year: 2024 allows 2014 to
  // 2029.
  return g_pCKVFileDir ? g_pCKVFileDir->GetYearRange() : YearRange{g_TaxYear - 10, g_TaxYear + 5};
}

// Why `year` cannot follow `years`; empty when it can.
std::string YearFault(int year, const std::vector<int>& years, YearRange allowed,
                      std::string_view orderMessage) {
  if (year < allowed.first || year > allowed.last)
    return Format("Bad param: year %d does not exist in DB. Range is %d to %d.", year,
                  allowed.first, allowed.last);
  // A repeated year fails like a rising one: after 2023, both 2023 and 2024 get `orderMessage`.
  if (!years.empty() && year >= years.back()) return std::string(orderMessage);
  // `years` holds the years accepted so far, so with 14 in it the fifteenth is refused.
  return years.size() == kMaxYears ? "Bad param: too many years" : "";
}

std::nullopt_t RefuseYears(std::string_view text, std::string_view fault, FM_XMLNode& root) {
  if (!fault.empty()) ReportXmlError(root, fault);
  ReportXmlError(root, "Bad param: years " + HostText(text));
  return std::nullopt;
}

}  // namespace

std::optional<int> ReadMode(std::string_view text, std::initializer_list<std::string_view> names,
                            FM_XMLNode& root) {
  // Counting from 1 lets the export cast the result to its mode enum, so the order of `names` must
  // be that of the enumerators.
  int mode = 1;
  for (const std::string_view name : names) {
    if (EqualsIgnoringCase(text, name)) return mode;
    ++mode;
  }
  ReportXmlError(root, "Bad param: mode " + HostText(text));
  return std::nullopt;
}

// Anything but digits where a year is due counts as the year 0.
std::optional<std::vector<int>> ReadYears(std::string_view text, std::string_view orderMessage,
                                          FM_XMLNode& root) {
  if (text.empty()) return RefuseYears(text, "", root);
  const YearRange allowed = AllowedYears();
  std::vector<int> years;
  for (std::string_view rest = text; !rest.empty();) {
    const std::string_view digits = LeadingDigits(rest);
    // "2023,x" yields 2023, then no digits and so the year 0. That is below the range, and the
    // refusal also ends a loop that could not move past the "x".
    const int year = ToInt(digits);
    const std::string fault = YearFault(year, years, allowed, orderMessage);
    if (!fault.empty()) return RefuseYears(text, fault, root);
    years.push_back(year);
    rest = SkipSeparators(rest.substr(digits.size()));
  }
  return years;
}

bool StaysInFolder(std::string_view folder, std::string_view prefix) {
  // The slash put in front lets a leading "../" be found like one further on, while a name such as
  // "a../b" passes.
  return folder.empty() || ("/" + NativePath(prefix)).find("/../") == std::string::npos;
}

bool CheckPrefix(std::string_view folder, std::string_view prefix, FM_XMLNode& root) {
  if (StaysInFolder(folder, prefix)) return true;
  ReportXmlError(root, "Bad param: prefix " + HostText(prefix));
  return false;
}

std::vector<std::string_view> SplitFamilyIds(std::string_view text) {
  std::vector<std::string_view> ids;
  for (text = SkipSeparators(text); !text.empty();) {
    // At the last id find_first_of gives npos, and substr takes all that is left. The ids are
    // views into the caller's text, which must outlive them.
    ids.push_back(text.substr(0, text.find_first_of(kSeparators)));
    text = SkipSeparators(text.substr(ids.back().size()));
  }
  return ids;
}

std::string YearFilePath(std::string_view folder, std::string_view prefix,
                         std::string_view familyId, int year) {
  // Two digits are kept even for 2005, which ends in 05, because YearOfExtension takes no fewer.
  return JoinPath(folder, std::string(prefix).append(familyId)) +
         Format(".%c%02d", FamilyFileLetter(g_ReturnType), year % 100);
}

std::string DatabaseMessage(FlatError error) {
  return Format("Btrieve error %d", static_cast<int>(error));
}

void SetResult(FM_XMLNode& node, bool success) {
  node.SetAttrib("result", success ? "success" : "failure");
}

void ReportFailure(FM_XMLNode& node, std::string_view message) {
  SetResult(node, false);
  ReportXmlError(node, message);
}

}  // namespace kvw1z
