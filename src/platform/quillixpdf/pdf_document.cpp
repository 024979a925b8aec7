// libharu keeps its first error in the document and refuses a null handle, so one test at the end
// covers every call.
#include "platform/quillixpdf/pdf_document.h"

#include <new>

namespace kvw1z {
namespace {

// In points, from the lower left corner.
constexpr float kPaperWidth = 612;
constexpr float kFontSize = 9;
constexpr float kColumnWidth = 0.6F * kFontSize;  // Courier's
// 96 columns of 5.4 points are 518.4 wide, which leaves a margin of 46.8 on either side.
constexpr float kLeftMargin = (kPaperWidth - kPageColumns * kColumnWidth) / 2;
constexpr float kLineHeight = 10.5;
// The 66th line stands at 742 - 65 * 10.5 = 59.5, still clear of the footer.
constexpr float kFirstLine = 742;
constexpr float kFooterLine = 34;
constexpr float kFooterGray = 0.4F;

void ShowLines(HPDF_Page page, const Page& lines, const std::string& footer) {
  float y = kFirstLine;
  for (const std::string& line : lines) {
    if (!line.empty()) HPDF_Page_TextOut(page, kLeftMargin, y, line.c_str());
    y -= kLineHeight;
  }
  // Set after the lines so that they stay black; a new page starts black again.
  HPDF_Page_SetGrayFill(page, kFooterGray);
  HPDF_Page_TextOut(page, kLeftMargin, kFooterLine, footer.c_str());
}

}  // namespace

PdfDocument::PdfDocument(const std::string& utf8Title)
    : document_(HPDF_New(nullptr, nullptr), HPDF_Free) {
  HPDF_Doc document = document_.get();
  if (document == nullptr) throw std::bad_alloc();
  HPDF_SetCompressionMode(document, HPDF_COMP_TEXT);
  if (utf8Title.empty()) return;
  // The UTF-8 encoder must be registered before it can be chosen, and chosen before the title is
  // set, which is encoded with it.
  HPDF_UseUTFEncodings(document);
  HPDF_SetCurrentEncoder(document, "UTF-8");
  HPDF_SetInfoAttr(document, HPDF_INFO_TITLE, utf8Title.c_str());
}

void PdfDocument::AddPage(const Page& lines, const std::string& footer) {
  HPDF_Font font = HPDF_GetFont(document_.get(), "Courier", "WinAnsiEncoding");
  HPDF_Page page = HPDF_AddPage(document_.get());
  HPDF_Page_SetSize(page, HPDF_PAGE_SIZE_LETTER, HPDF_PAGE_PORTRAIT);
  HPDF_Page_SetFontAndSize(page, font, kFontSize);
  // Text can be shown only between BeginText and EndText, and needs a font set first.
  HPDF_Page_BeginText(page);
  ShowLines(page, lines, footer);
  HPDF_Page_EndText(page);
}

std::optional<std::string> PdfDocument::Bytes() {
  HPDF_Doc document = document_.get();
  // Asks for earlier errors first, so that a document with a failed step is never saved.
  if (HPDF_GetError(document) != HPDF_OK || HPDF_SaveToStream(document) != HPDF_OK)
    return std::nullopt;
  HPDF_UINT32 size = HPDF_GetStreamSize(document);
  std::string bytes(size, '\0');
  // `size` goes in as the room and comes back as the number of bytes read.
  HPDF_ReadFromStream(document, reinterpret_cast<HPDF_BYTE*>(bytes.data()), &size);
  if (size != bytes.size()) return std::nullopt;
  return bytes;
}

}  // namespace kvw1z
