// The clients that are measured, as update requests. Requests of different `round`s differ in every
// amount, so that no update finds its values stored already.
#pragma once

#include <string>

namespace kvw1z::bench {

// Each client from 1 to 10,000,000 has another, with a good check digit.
int SinOf(int client);

// A T1 of about 100 values: a person with an address, two employers and 13 investment slips.
std::string TypicalClient(int sin);
// For the typical client: a telephone number, and nine values on its slips.
std::string TenValues(int round);

inline constexpr int kSlipEntries = 5;

// Each slip is of another payer, and its first amount is 100 + `round`. Nothing says which are new:
// the library has to tell by their texts and codes.
std::string Slips(int returnType, int entries, int round);

}  // namespace kvw1z::bench
