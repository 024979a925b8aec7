/*
 * Describes the keywords of a return's reporting entities in one constant, which the shared
 * CheckEntities applies together with the federal business numbers. A separate check, from 2019,
 * has RequireReturnStatus test 28903.
 */
#include "checks/shared/reporting_entities.h"

#include "checks/shared/filing_rows.h"
#include "checks/shared/pair_rules.h"
#include "checks/t2/chk_t2.h"

namespace kvw1z {
namespace {

// The French text is split after \xE9 because a hexadecimal escape takes in every hex digit that
// follows, and the "c" of the next part is one.
constexpr EntityKeywords kEntities = {
    .head = 26370,
    .codedLink = 28522,
    .plainLink = 29009,
    .required = 28965,
    .englishJoint = " for Reporting entity in ",
    .frenchJoint =
        " pour D\xE9"
        "clarant dans ",
    .identifiers = {{{28999, kNotTheFilers},
                     {29000},
                     {29001},
                     {29013},
                     {29012},
                     {29011, kNotTheFilers},
                     {28998},
                     {29010}}},
    .uniqueInReturn = 28966,
    .uniqueAmongEntities = 29006,
    .question = 29014,
    .details = {29015, 29016, 29019},
    .triples = {{{30713, 28972, 28971}, {30715, 28983, 28984}, {26390, 29005, 29006}}},
};

}  // namespace

void ChkT2::CheckCode12502With28903() {
  if (g_TaxYear >= 2019) RequireReturnStatus(*this, 28903, {1, 6}, 60, 577);
}

void ChkT2::CheckReportingEntities() { CheckEntities(*this, kEntities, FederalBusinessNumbers()); }

}  // namespace kvw1z
