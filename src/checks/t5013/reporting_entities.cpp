/*
 * Describes the reporting entities of a T5013 as one table of keyword numbers and hands it, with
 * the federal business numbers, to the shared entity check. A second check asks for a return
 * status from tax year 2019 on.
 */
#include "checks/shared/reporting_entities.h"

#include "checks/shared/filing_rows.h"
#include "checks/shared/pair_rules.h"
#include "checks/t5013/chk_t5013.h"

namespace kvw1z {
namespace {

// Designated initializers have to stand in the order in which EntityKeywords declares its members.
constexpr EntityKeywords kEntities = {
    .head = 26370,
    .codedLink = 28522,
    .plainLink = 29404,
    .required = 29428,
    .identifiers = {{{25717},
                     {.kw = 29352, .messageForRepeat = 273},
                     {29353, kNotTheFilers},
                     {29422, kNotTheFilers},
                     {29421},
                     {29420},
                     {28393},
                     {29419}}},
    .uniqueInReturn = 29370,
    .uniqueAmongEntities = 29376,
    .question = 29377,
    .details = {29378, 29403, 29381},
    .triples = {{{30713, 29356, 29371}, {29423, 29364, 29372}, {26390, 29373, 29376}}},
};

}  // namespace

void ChkT5013::CheckCode12502With28903() {
  if (g_TaxYear >= 2019) RequireReturnStatus(*this, 28903, {6, 22}, 60, 577);
}

void ChkT5013::CheckReportingEntities() {
  CheckEntities(*this, kEntities, FederalBusinessNumbers());
}

}  // namespace kvw1z
