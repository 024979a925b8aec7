// Prints the forms that a calculation program stored, as a searchable PDF (docs/formats.md).
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "platform/os/product.h"

namespace kvw1z {

// A print record is a header and then text.
inline constexpr size_t kPrintHeaderSize = 100;
inline constexpr size_t kPrintContinuationMark = 98;  // not 0: the text goes on in the next record
inline constexpr size_t kPrintRecCapacity = 65535;

enum class PrintLanguage { kEnglish = 1, kFrench = 2 };

// All that a form printer is given. The print records hold finished text, so this one has no use
// for the calculation, the notes, the options or the program's folder.
struct PrintJob {
  std::string_view fileName;
  std::string_view folder;  // empty for the current one
  bool overwrite = false;
  std::span<const std::string_view> printRecs;  // a whole chain
  std::string_view calculationRec;
  std::string_view notesRec;
  int options[3] = {};
  int taxYear = 0;
  ReturnType returnType = RT_T1;
  PrintLanguage language = PrintLanguage::kEnglish;
  std::string_view title;  // UTF-8, or else ANSI
  std::string_view programFolder;
};

// 0 for success. A file name that names a folder is refused, and a failure leaves what was there.
int WritePDF_KVProZNW(const PrintJob& job);

}  // namespace kvw1z
