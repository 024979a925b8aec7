// Stands in for libFuzzer, with any compiler: runs a target once on each file of a corpus.
//
//   fuzz_<target> <folder>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "platform/os/files.h"
#include "support/libfuzzer.h"

size_t LLVMFuzzerMutate(uint8_t*, size_t size, size_t) { return size; }

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
    return EXIT_FAILURE;
  }
  int count = 0;
  for (const auto& file : std::filesystem::directory_iterator(std::filesystem::absolute(argv[1]))) {
    std::fprintf(stderr, "%s\n", file.path().c_str());
    const std::string input = kvw1z::ReadFile(file.path().string()).bytes;
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.data()), input.size());
    ++count;
  }
  return count > 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
