#include "keywords/records/reader/factory.h"

#include "keywords/records/t1/kw_rdr_t1.h"
#include "keywords/records/t2/kw_rdr_t2.h"
#include "keywords/records/t3/kw_rdr_t3.h"
#include "keywords/records/t5013/kw_rdr_t5013.h"
#include "sdk/session/session.h"

namespace kvw1z {

std::unique_ptr<KwRdr> CreateKwRdr(int recVersion, std::string_view body, size_t capacity) {
  const KwRdrInput input = {body, capacity, recVersion, g_ProgramVersion, g_TaxYear};
  if (g_ReturnType == RT_T1) return std::make_unique<KwRdrT1>(input);
  if (g_ReturnType == RT_T2) return std::make_unique<KwRdrT2>(input);
  if (g_ReturnType == RT_T3) return std::make_unique<KwRdrT3>(input);
  return std::make_unique<KwRdrT5013>(input);
}

}  // namespace kvw1z
