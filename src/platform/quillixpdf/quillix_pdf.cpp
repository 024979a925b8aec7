/*
 * Turns stored print records into one PDF file. Print joins the records' text, breaks it into
 * pages, builds the PDF in memory and only then touches the disk, so an earlier failure leaves the
 * folder as it was. The steps before the disk hand on nothing when they fail, and the caller sees
 * just 0 or 1.
 */
#include "platform/quillixpdf/quillix_pdf.h"

#include <optional>
#include <string>
#include <vector>

#include "platform/os/code_pages.h"
#include "platform/os/files.h"
#include "platform/os/numbers.h"
#include "platform/os/paths.h"
#include "platform/quillixpdf/pages.h"
#include "platform/quillixpdf/pdf_document.h"

namespace kvw1z {
namespace {

// A record may end anywhere, in the middle of a line too.
std::optional<std::string> JoinedText(std::span<const std::string_view> printRecs) {
  std::string text;
  for (const std::string_view record : printRecs) {
    // substr would throw on a record shorter than its header; one of exactly 100 bytes just adds
    // no text.
    if (record.size() < kPrintHeaderSize) return std::nullopt;
    text += record.substr(kPrintHeaderSize);
  }
  return text;
}

std::string PageLabel(const PrintJob& job, size_t page, size_t pageCount) {
  // Such as "T5013 2023 - page 2 of 7".
  return Format("T%d %d - page %zu %s %zu", ReturnTypeNumber(job.returnType), job.taxYear, page,
                job.language == PrintLanguage::kFrench ? "de" : "of", pageCount);
}

// A title that the font cannot show stands only in the document's properties.
std::optional<std::string> MakePdf(const PrintJob& job, const std::vector<Page>& pages) {
  const std::string title = IsValidUtf8(job.title) ? std::string(job.title) : AnsiToUtf8(job.title);
  const std::string shownTitle = Utf8ToAnsi(title).value_or("");
  PdfDocument document(title);
  for (size_t i = 0; i < pages.size(); ++i)
    document.AddPage(pages[i], Footer(shownTitle, PageLabel(job, i + 1, pages.size())));
  return document.Bytes();
}

bool Print(const PrintJob& job) {
  // Keeps the file inside `folder`: "a/b.pdf" and "C:b.pdf" are both refused.
  if (job.fileName.empty() || HasFolder(job.fileName)) return false;
  const std::optional<std::string> text = JoinedText(job.printRecs);
  const std::optional<std::string> pdf = text ? MakePdf(job, BreakIntoPages(*text)) : std::nullopt;
  if (!pdf) return false;
  const std::string path = JoinPath(job.folder, job.fileName);
  // Without `overwrite`, an existing file makes this fail.
  return job.overwrite ? ReplaceFile(path, *pdf) : CreateNewFile(path, *pdf) == FileStatus::kOk;
}

}  // namespace

int WritePDF_KVProZNW(const PrintJob& job) { return Print(job) ? 0 : 1; }

}  // namespace kvw1z
