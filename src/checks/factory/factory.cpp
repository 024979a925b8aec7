/*
 * Picks the check class that matches g_ReturnType, runs it at once and hands the finished object
 * to the caller, who owns it.
 */
#include "checks/factory/factory.h"

#include "checks/t1/chk_t1.h"
#include "checks/t2/chk_t2.h"
#include "checks/t3/chk_t3.h"
#include "checks/t5013/chk_t5013.h"
#include "sdk/session/session.h"

namespace kvw1z {
namespace {

std::unique_ptr<Chk> CreateChecks() {
  switch (g_ReturnType) {
    case RT_T1: return std::make_unique<ChkT1>();
    case RT_T2: return std::make_unique<ChkT2>();
    case RT_T3: return std::make_unique<ChkT3>();
    case RT_T5013: return std::make_unique<ChkT5013>();
  }
  // Reached for any other return type; CreateAndRunChecks then runs nothing and passes the null
  // on.
  return nullptr;
}

}  // namespace

std::unique_ptr<Chk> CreateAndRunChecks() {
  std::unique_ptr<Chk> checks = CreateChecks();
  if (checks) checks->Run();
  return checks;
}

}  // namespace kvw1z
