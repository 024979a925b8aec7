#include "keywords/records/reader/factory.h"

#include "keywords/records/t2/kw_rdr_t2.h"
#include "keywords/records/t3/kw_rdr_t3.h"
#include "keywords/records/t5013/kw_rdr_t5013.h"
#include "sdk/session/session.h"

namespace kvw1z {

std::unique_ptr<KwRdr> CreateKwRdr(int recVersion, std::string_view body, size_t capacity) {
  const KwRdrInput input = {body, capacity, recVersion, g_ProgramVersion, g_TaxYear};
  if (g_ReturnType == RT_T2) return std::make_unique<KwRdrT2>(input);
  if (g_ReturnType == RT_T3) return std::make_unique<KwRdrT3>(input);
  if (g_ReturnType == RT_T5013) return std::make_unique<KwRdrT5013>(input);
  return std::make_unique<KwRdr>(input);
}

}  // namespace kvw1z
