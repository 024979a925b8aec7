// The family path of an update.
#pragma once

#include <string_view>

namespace kvw1z {

// 2024 for "17.p24", with the letter of any return type; else the session's tax year.
int FamilyYearOf(std::string_view path);

// Whether both lead to one file, which need not exist yet. Case does not matter.
bool IsSameFamilyPath(std::string_view a, std::string_view b);

}  // namespace kvw1z
