#include "keywords/records/reader/factory.h"

#include "sdk/session/session.h"

namespace kvw1z {

std::unique_ptr<KwRdr> CreateKwRdr(int recVersion, std::string_view body, size_t capacity) {
  const KwRdrInput input = {body, capacity, recVersion, g_ProgramVersion, g_TaxYear};
  return std::make_unique<KwRdr>(input);
}

}  // namespace kvw1z
