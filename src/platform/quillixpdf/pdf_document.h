// A PDF of text pages on letter paper, made in memory.
#pragma once

#include <hpdf.h>

#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "platform/quillixpdf/pages.h"

namespace kvw1z {

class PdfDocument {
 public:
  explicit PdfDocument(const std::string& utf8Title);

  void AddPage(const Page& lines, const std::string& footer);

  // The file's content; nothing when any step before has failed.
  std::optional<std::string> Bytes();

 private:
  std::unique_ptr<std::remove_pointer_t<HPDF_Doc>, decltype(&HPDF_Free)> document_;
};

}  // namespace kvw1z
