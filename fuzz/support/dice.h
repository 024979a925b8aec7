/*
 * Draws choices from one seeded engine, so a seed repeats them as long as the calls come in the
 * same order.
 */
#pragma once

#include <initializer_list>
#include <iterator>
#include <random>

namespace kvw1z::fuzz {

class Dice {
 public:
  explicit Dice(unsigned seed) : engine_(seed) {}

  // Both ends may come up.
  int Roll(int low, int high) { return std::uniform_int_distribution(low, high)(engine_); }
  // The lower, the likelier.
  int Low(int low, int high) { return Roll(low, Roll(low, Roll(low, high))); }
  bool OneIn(int count) { return Roll(1, count) == 1; }

  template <typename Items>
  auto Pick(const Items& items) {
    // There must be an item, or the range would run from 0 to -1.
    return std::data(items)[Roll(0, static_cast<int>(std::size(items)) - 1)];
  }
  template <typename Item>
  Item Pick(std::initializer_list<Item> items) {
    return Pick<std::initializer_list<Item>>(items);
  }

 private:
  std::mt19937 engine_;
};

}  // namespace kvw1z::fuzz
