// What libFuzzer and its targets call of each other.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma GCC visibility push(default)
extern "C" {

int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
// Works in place: data has room for maxSize bytes, and the new size is returned.
size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed);
size_t LLVMFuzzerCustomCrossOver(const uint8_t* first, size_t firstSize, const uint8_t* second,
                                 size_t secondSize, uint8_t* out, size_t maxSize, unsigned seed);
// Defined by libFuzzer or the replay program, for targets to call; the functions above are the
// targets' own.
size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);
}
#pragma GCC visibility pop
