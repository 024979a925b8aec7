/*
 * Connects libFuzzer's entry points to the target's Run and to the mutator. Parse turns the bytes
 * into a heading and lines, which are then run, mutated or grafted. Changed inputs go back through
 * Deliver, and their random choices start from the given seed.
 */
#include "support/target.h"

#include <algorithm>

#include "platform/os/numbers.h"
#include "sdk/text/words.h"
#include "support/libfuzzer.h"
#include "support/mutator.h"

namespace kvw1z::fuzz {
namespace {

std::string_view View(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// An input longer than maxSize is cut, perhaps within a line, which Parse accepts. No NUL is
// added.
size_t Deliver(const Input& input, uint8_t* out, size_t maxSize) {
  return input.Bytes().copy(reinterpret_cast<char*>(out), maxSize);
}

}  // namespace

Input Input::Parse(std::string_view bytes) {
  // Bytes ends the last line with a line end, which must not come back as one more empty line.
  if (bytes.ends_with('\n')) bytes.remove_suffix(1);
  const std::vector<std::string_view> lines = SplitAt(bytes, '\n');
  // A year out of range moves to the nearer limit: "T2 5" gives 1989, "T2 9999" gives 2030.
  Input input{.year = std::clamp(ToInt(SkipWord(lines.front())), kFirstYear, kLastYear),
              .lines = {lines.begin() + 1, lines.end()}};
  // T1 is the default and needs no test. Only the beginning is compared, so "T29" counts as T2.
  for (const ReturnType type : {RT_T2, RT_T3, RT_T5013})
    if (lines.front().starts_with(Format("T%d", ReturnTypeNumber(type)))) input.type = type;
  return input;
}

std::string Input::Bytes() const {
  return Format("T%d %d\n", ReturnTypeNumber(type), year) + Joined(lines);
}

std::string Joined(const Lines& lines) {
  std::string text;
  for (const std::string& line : lines) text.append(line).push_back('\n');
  return text;
}

}  // namespace kvw1z::fuzz

using namespace kvw1z::fuzz;

int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Run(Input::Parse(View(data, size)));
  return 0;
}

size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
  Dice dice(seed);
  Input input = Input::Parse(View(data, size));
  Mutate(dice, input);
  // The input owns copies of its lines, so `data` can be overwritten.
  return Deliver(input, data, maxSize);
}

size_t LLVMFuzzerCustomCrossOver(const uint8_t* first, size_t firstSize, const uint8_t* second,
                                 size_t secondSize, uint8_t* out, size_t maxSize, unsigned seed) {
  Dice dice(seed);
  Input input = Input::Parse(View(first, firstSize));
  // The second input gives only lines; the type and year stay those of the first.
  Graft(dice, input.lines, Input::Parse(View(second, secondSize)).lines);
  return Deliver(input, out, maxSize);
}
