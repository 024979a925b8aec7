/*
 * Gives a slip that still lacks a number the next one.
 */
#include "keywords/records/shared/slip_numbers.h"

#include "sdk/text/number_text.h"

namespace kvw1z {
namespace {

// The check digit is the remainder by 7: 1234 gives 000012342.
std::string SlipNumberText(int number) {
  return ZeroFillTo8(std::to_string(number)) + std::to_string(number % 7);
}

}  // namespace

Action NumberSlip(int kw, WalkFrom walk, SlipCounter counter) {
  return [=](KwRdr& reader) {
    const Walk slip = walk(reader.Current());
    // Looked up before the counter is called, so a numbered slip uses up no number.
    if (slip.Find(kw)) return;
    if (const std::optional<int> number = counter())
      slip.Stop().InsertBefore({{kw, SlipNumberText(*number)}});
  };
}

}  // namespace kvw1z
