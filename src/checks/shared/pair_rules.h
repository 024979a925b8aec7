// Rules that tie one keyword to another, and that several return types apply to their own keywords.
#pragma once

#include "checks/base/chk.h"

namespace kvw1z {

// From 2022, no amount exceeds the limit that its row gives. An empty limit is no limit.
void CheckWithinRowLimit(Chk& chk, int kwNo, int limitKw, int message);
// The two such limits of corporations, trusts and partnerships.
void CheckLimitsOf28533And28596(Chk& chk);

// A keyword with one of these codes needs that code of kw::ReturnStatus. Only the first such value
// is reported.
void RequireReturnStatus(Chk& chk, int kwNo, const Codes& codes, int status, int message);

// What the rows of a table have to do with the codes of kw::ReturnStatus.
struct StatusOfRows {
  int needed;
  int missingMessage;
  int related;
  int reviewKw;
  int reviewMessage;
};

// The rows need their status. With that or the related one, the last row's `reviewKw` is to be
// reviewed; the finding goes to row 1 when that row has none.
void CheckStatusOfRows(Chk& chk, const Selection& heads, const StatusOfRows& rule);

}  // namespace kvw1z
