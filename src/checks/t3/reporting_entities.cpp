/*
 * Checks the entities that a trust reports by handing its own keyword numbers to the shared
 * CheckEntities. The filer's trust number goes along with the table, and a separate check ties
 * 28903 to the return status from 2019.
 */
#include "checks/shared/reporting_entities.h"

#include "checks/shared/pair_rules.h"
#include "checks/t3/chk_t3.h"

namespace kvw1z {
namespace {

constexpr EntityKeywords kEntities = {
    .head = 30076,
    .codedLink = 30710,
    .plainLink = 31199,
    .required = 31355,
    .identifiers = {{{31161},
                     {31164, kNotTheFilers},
                     {31165},
                     {31354},
                     {31353, kNotTheFilers},
                     {31352},
                     {31163},
                     {31351}}},
    .uniqueInReturn = 31194,
    .uniqueAmongEntities = 31198,
    .question = 31200,
    .details = {31201, 31202, 31205},
    .triples = {{{30713, 31182, 31195}, {30715, 31241, 31196}, {26390, 31192, 31198}}},
};

}  // namespace

void ChkT3::CheckCode12502With28903() {
  if (g_TaxYear >= 2019) RequireReturnStatus(*this, 28903, {1, 2}, 60, 577);
}

// Only the first trust number counts. Without one the selection is empty, and the entities are
// still checked.
void ChkT3::CheckReportingEntities() {
  const KwDataItem* trustNumber = KwFirstNode(kw::TrustNumber);
  CheckEntities(*this, kEntities, trustNumber ? Selection{*trustNumber} : Selection{});
}

}  // namespace kvw1z
