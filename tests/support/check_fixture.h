// Tests of checks, in which a case is one table row: keyword values in, diagnostics out.
//
//   ExpectFindings(&ChkT1::CheckSinOfMember, {
//       {"wrong check digit", 2024, {{107, "130692545"}}, {{722, kWarning2, At(107)}}},
//       {"valid number", 2024, {{107, "130692544"}}, {}},
//   });
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "checks/base/chk.h"
#include "platform/os/product.h"
#include "support/sent_values.h"

namespace kvw1z {

class ChkT1;
class ChkT2;
class ChkT3;
class ChkT5013;

// The post type stands for its list and kind.
struct Finding {
  int message;
  ChkPostType type;
  Place at;
  std::string text;
};

struct CheckCase {
  const char* name;
  int taxYear;
  std::vector<Sent> values;
  std::vector<Finding> findings;  // all of them, those of each list in their order
  void (*prepare)() = nullptr;    // for what is no keyword value: partner facts, settings, files
};

// The cases, each with the `common` values sent ahead of its own.
std::vector<CheckCase> EachWith(const std::vector<Sent>& common, std::vector<CheckCase> cases);

// For CheckCase::prepare.
void UseFrench();

// Runs the rule on each case, on the shipped dictionary unless another is given. Every message that
// it posts must have a text.
void ExpectFindings(ReturnType returnType, Chk& chk, const std::function<void()>& rule,
                    const std::vector<CheckCase>& cases, std::string_view dictionary = {});

template <typename Checks>
inline constexpr ReturnType kReturnTypeOf = std::is_same_v<Checks, ChkT1>   ? RT_T1
                                            : std::is_same_v<Checks, ChkT2> ? RT_T2
                                            : std::is_same_v<Checks, ChkT3> ? RT_T3
                                                                            : RT_T5013;

// For a rule that is a member of a return type's class.
template <typename Checks>
void ExpectFindings(void (Checks::*rule)(), const std::vector<CheckCase>& cases) {
  static_assert(!std::is_same_v<Checks, Chk>, "name the class: ExpectFindingsOf<ChkT2>");
  Checks chk;
  ExpectFindings(
      kReturnTypeOf<Checks>, chk, [&] { (chk.*rule)(); }, cases);
}

// For anything that can be called on a check object.
template <typename Checks, typename Rule>
void ExpectFindingsOf(Rule rule, const std::vector<CheckCase>& cases,
                      std::string_view dictionary = {}) {
  Checks chk;
  ExpectFindings(
      kReturnTypeOf<Checks>, chk, [&] { std::invoke(rule, chk); }, cases, dictionary);
}

}  // namespace kvw1z
