/*
 * Cuts text into forms at form feeds, forms into lines at LF, and lines into rows of the grid.
 * TakeUntil moves the caller's view past what it took, which is what ends the loops. AddLine opens
 * further pages as rows run out, and needs one page to be there already.
 */
#include "platform/quillixpdf/pages.h"

#include "platform/os/ascii.h"

namespace kvw1z {
namespace {

constexpr size_t kTabWidth = 8;

// Takes the text up to the next `end`, and that character too, off `text`.
std::string_view TakeUntil(std::string_view& text, char end) {
  const std::string_view taken = text.substr(0, text.find(end));
  text = Slice(text, taken.size() + 1);
  return taken;
}

std::string Printable(std::string_view line) {
  std::string printable;
  for (const char c : line) {
    // Tab stops count from the start of the line: after "ab" a tab adds 6 spaces.
    if (c == '\t')
      printable.append(kTabWidth - printable.size() % kTabWidth, ' ');
    else
      printable += static_cast<unsigned char>(c) < ' ' ? ' ' : c;
  }
  return std::string(TrimRight(printable));
}

void AddLine(std::string_view line, std::vector<Page>& pages) {
  // The body runs once even for an empty line, which still takes a row; 200 characters take rows
  // of 96, 96 and 8.
  do {
    if (pages.back().size() == kPageLines) pages.emplace_back();
    pages.back().emplace_back(line.substr(0, kPageColumns));
    line = Slice(line, kPageColumns);
  } while (!line.empty());
}

// White space or padding at the end would make an empty page.
std::string_view WithoutBlankEnd(std::string_view text) {
  while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ') text.remove_suffix(1);
  return text;
}

}  // namespace

std::vector<Page> BreakIntoPages(std::string_view text) {
  std::vector<Page> pages;
  text = WithoutBlankEnd(text);
  do {
    pages.emplace_back();
    for (std::string_view form = WithoutBlankEnd(TakeUntil(text, '\f')); !form.empty();)
      AddLine(Printable(TakeUntil(form, '\n')), pages);
  } while (!text.empty());
  return pages;
}

std::string Footer(std::string_view title, std::string_view label) {
  std::string footer = Printable(title);
  // Cuts or pads: a label of 20 characters leaves 74 for the title. The label may have 94 at most.
  footer.resize(kPageColumns - label.size() - 2, ' ');
  return footer.append("  ").append(label);
}

}  // namespace kvw1z
