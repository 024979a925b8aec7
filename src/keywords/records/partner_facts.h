// What the rules know of the loaded member's relatives, from their stored records.
#pragma once

#include <utility>

namespace kvw1z {

class CFamFile;

// The family whose member is in the value store; null outside an update.
inline const CFamFile* g_pCurrentFamily = nullptr;

// Makes a family the current one while it lives.
class CurrentFamily {
 public:
  explicit CurrentFamily(const CFamFile& family)
      : previous_(std::exchange(g_pCurrentFamily, &family)) {}
  CurrentFamily(const CurrentFamily&) = delete;
  CurrentFamily& operator=(const CurrentFamily&) = delete;
  ~CurrentFamily() { g_pCurrentFamily = previous_; }

 private:
  const CFamFile* previous_;
};

// Fills g_PartnerFacts from the current family. They stand while the member's partner and role do;
// ClientCtxReset forgets them, so each member load reads them afresh.
void LoadPartnerFacts();

// The stored head of the client's family has code 16 in keyword 7001, and province 1 to 12 or 18.
// False when there is nothing to read. It does not wait for the family's lock.
bool HeadKw7001Is16(int clientId);

}  // namespace kvw1z
