/*
 * Writes a year record of a chosen data version straight into a member's family file, past the
 * public calls, and checks that the values read from it stay the same through another save.
 */
#include "support/old_record.h"

#include <gtest/gtest.h>

#include "platform/kvwflat/fam_file.h"
#include "platform/kvwflat/kv_db.h"
#include "platform/kvwflat/record_headers.h"
#include "platform/os/numbers.h"
#include "sdk/session/session.h"
#include "support/conversion_fixture.h"

namespace kvw1z::host {

void PlantYearRecord(const Client& client, int dataVersion, const Recs& recs) {
  Store(client, "");  // a member joins the family file with its first update
  const int id = ToInt(client.number);
  const int fileId = g_pCKvDb->GetKvDbRec(id).value().fileId;
  CFamFile family = CFamFile::OpenForChange(fileId, g_TaxYear).value();
  const YearRecHeader header = {.dataVersion = dataVersion, .status = 2};
  // The record is the header's bytes followed directly by the body, in plan 0. It reaches the file
  // with the commit.
  family.GetMemberById(id)->WriteRec(kRecYear, 0, header.Bytes() + BodyOf(recs));
  EXPECT_EQ(family.Commit(), FlatError::kNone);
}

// The update has no entries, so a value that differs afterwards was changed by loading or saving.
void LoadAndSave(const Client& client) { Store(client, ""); }

void ExpectSettled(const Client& client) {
  const std::vector<Value> converted = ValuesOf(client);
  LoadAndSave(client);
  EXPECT_EQ(ValuesOf(client), converted);
}

}  // namespace kvw1z::host
