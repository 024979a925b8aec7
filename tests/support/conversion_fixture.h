// Tests of the record readers, in which a case is one table row:
//
//   ExpectConversions(RT_T1, {
//       {"old code", 2017, 3029, {{12461, "4"}}, {{12461, "13"}}},
//       {"new code", 2017, 3030, {{12461, "4"}}, kUnchanged},
//   });
#pragma once

#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "keywords/records/reader/kw_rdr.h"
#include "platform/os/product.h"

namespace kvw1z {

inline constexpr std::nullopt_t kUnchanged = std::nullopt;

// The records that come out. `{}` is no records, which std::optional would take for kUnchanged.
struct ExpectedRecs {
  ExpectedRecs(std::initializer_list<Rec> expected = {}) : recs(expected) {}
  ExpectedRecs(Recs expected) : recs(std::move(expected)) {}
  ExpectedRecs(std::nullopt_t) {}

  std::optional<Recs> recs;
};

struct ConversionCase {
  const char* name;
  int taxYear;
  int recVersion;
  Recs in;
  ExpectedRecs out;
  std::vector<int> codeList = {};  // as the member's permanent body has left it
  int programVersion = 0;          // 0 for that of the tax year
};

// Reads each case through the reader of the return type, on the shipped dictionary unless one is
// given (see TestSession). It also expects the dictionary to have each keyword that a rule
// produces.
void ExpectConversions(ReturnType returnType, const std::vector<ConversionCase>& cases,
                       std::string_view dictionarySource = {});

std::string BodyOf(const Recs& recs);

// Reads 2,000 bodies of up to 40 records, drawn from these keywords and texts, under old and new
// data versions: each must be read to its end without filling the body.
void ExpectAnyBodyReadsToItsEnd(ReturnType returnType, std::span<const int> keywords,
                                std::span<const char* const> texts);

// Both passes. Deleted records, and those numbered 0, are left out, as the load leaves them out.
Recs ReadAll(KwRdr& reader);

void PrintTo(const Rec& rec, std::ostream* out);

}  // namespace kvw1z
