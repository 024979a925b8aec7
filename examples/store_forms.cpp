// Stands in for the calculation program, which this library is not: it stores two pages of sample
// forms for the head of a T1 family of 2024. It is no host, and works on kvwflat directly.
//
//   store_forms <data folder> <family number>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/kvwflat/fam_file.h"
#include "platform/kvwflat/kv_db.h"
#include "platform/os/code_pages.h"
#include "platform/os/numbers.h"
#include "platform/quillixpdf/quillix_pdf.h"

namespace kvw1z {
namespace {

// StoreForms opens the family file for this year, which is also the year the database is opened
// with.
constexpr int kTaxYear = 2024;
constexpr int kReturnItself = 0;  // as a plan

constexpr char kEnglishPage[] = R"(
  INCOME TAX AND BENEFIT RETURN 2024 (sample)
  ------------------------------------------------------------------------------------------
  10100  Employment income                                                         60,000.00
  30800  Contributions to the Canada Pension Plan                                   3,153.50
  31200  Employment insurance premiums                                                996.00
)";

constexpr char kFrenchPage[] = R"(
  DÉCLARATION DE REVENUS ET DE PRESTATIONS 2024 (exemple)
  ------------------------------------------------------------------------------------------
  10100  Revenus d’emploi                                                          60 000,00
  30800  Cotisations au Régime de pensions du Canada                                3 153,50
  31200  Cotisations à l’assurance-emploi                                             996,00
)";

// A print record is a header of kPrintHeaderSize bytes, zero except for the continuation mark,
// followed by the text in the ANSI code page. value() throws on text with no form there.
std::string PrintRec(const std::string& utf8Text, bool continues) {
  std::string header(kPrintHeaderSize, '\0');
  header[kPrintContinuationMark] = continues ? 1 : 0;
  return header + Utf8ToAnsi(utf8Text).value();
}

// Gives false when the family cannot be opened, has no head or cannot be committed. The records
// are written to the head in memory, and Commit is what saves them.
bool StoreForms(int fileId) {
  auto family = CFamFile::OpenForChange(fileId, kTaxYear);
  CFamMemAllData* head = family ? family->GetMemberById(family->GetFamilyHeadId()) : nullptr;
  if (head == nullptr) return false;
  // The first page ends in a form feed and is marked as continued. The second goes into the next
  // record type with its mark at 0, which ends the printout.
  head->WriteRec(kRecFirstPrint, kReturnItself, PrintRec(std::string(kEnglishPage) + '\f', true));
  head->WriteRec(kRecFirstPrint + 1, kReturnItself, PrintRec(kFrenchPage, false));
  return family->Commit() == FlatError::kNone;
}

}  // namespace
}  // namespace kvw1z

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <data folder> <family number>\n", argv[0]);
    return EXIT_FAILURE;
  }
  // The database has to be open before StoreForms looks up the family by its number.
  kvw1z::OpenClientDatabase(argv[1], kvw1z::RT_T1, kvw1z::kTaxYear);
  if (kvw1z::StoreForms(kvw1z::ToInt(argv[2]))) return EXIT_SUCCESS;
  std::fprintf(stderr, "Could not store forms for family %s.\n", argv[2]);
  return EXIT_FAILURE;
}
