// What the export and the import of family files share: the rules for their arguments, the names of
// the exchange files, and the way a response tells an outcome. Texts and paths are the host's.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/kvwflat/flat_error.h"
#include "platform/kvwflat/xml_node.h"

namespace kvw1z {

// The place, from 1, of a mode among `names`, in any case. An unknown one is reported to `root`.
std::optional<int> ReadMode(std::string_view text, std::initializer_list<std::string_view> names,
                            FM_XMLNode& root);

// One to 14 years of the database's range, newest first. What is wrong with any other list is
// reported to `root`; the two calls word `orderMessage` differently.
std::optional<std::vector<int>> ReadYears(std::string_view text, std::string_view orderMessage,
                                          FM_XMLNode& root);

// A prefix may go down into a subfolder, but not climb out. Without a folder, it is itself the path
// that the host names.
bool StaysInFolder(std::string_view folder, std::string_view prefix);

// The same, and a prefix that does not stay is reported to `root`.
bool CheckPrefix(std::string_view folder, std::string_view prefix, FM_XMLNode& root);

// What stands between blanks and commas, unchecked.
std::vector<std::string_view> SplitFamilyIds(std::string_view text);

// <folder>/<prefix><family id>.p24, with the letter of the session's return type. An empty folder
// is the current one.
std::string YearFilePath(std::string_view folder, std::string_view prefix,
                         std::string_view familyId, int year);

// How a response words a failure of the database.
std::string DatabaseMessage(FlatError error);

// result="success" or "failure".
void SetResult(FM_XMLNode& node, bool success);

// result="failure", and an ERRMSG that says why.
void ReportFailure(FM_XMLNode& node, std::string_view message);

}  // namespace kvw1z
