#pragma once

#include "keywords/records/reader/body.h"
#include "support/host.h"

namespace kvw1z::host {

// Gives the client the year record that a program of that data version would have left.
void PlantYearRecord(const Client& client, int dataVersion, const Recs& recs);

void LoadAndSave(const Client& client);
// Another load and save changes no value.
void ExpectSettled(const Client& client);

}  // namespace kvw1z::host
