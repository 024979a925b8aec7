// Lays ANSI text out on pages of a fixed grid.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kvw1z {

inline constexpr size_t kPageColumns = 96;
inline constexpr size_t kPageLines = 66;

// Its lines, which hold no control characters.
using Page = std::vector<std::string>;

// A form feed ends a page, LF or CR LF a line, and a tab stop stands at every eighth column. What
// is too wide or too long goes on in the next line or page. There is one page at least.
std::vector<Page> BreakIntoPages(std::string_view text);

// A line with the label at its right end, and as much of the title as fits before it.
std::string Footer(std::string_view title, std::string_view label);

}  // namespace kvw1z
