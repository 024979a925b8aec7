// The words in which rules name tax years, data versions and sets of codes:
//
//   From(2022)   Before(2003)   UpTo(3029)   Between(2003, 2007)   2006
//   Codes{1, 3, Between(13, 15)}
#pragma once

#include <algorithm>
#include <array>
#include <climits>
#include <initializer_list>

namespace kvw1z {

// Both ends belong to it. A number is the interval of itself; the default holds every number.
class Interval {
 public:
  constexpr Interval() = default;
  constexpr Interval(int only) : first_(only), last_(only) {}

  constexpr bool Contains(int number) const { return number >= first_ && number <= last_; }

  friend constexpr Interval Between(int first, int last);

 private:
  int first_ = INT_MIN;
  int last_ = INT_MAX;
};

constexpr Interval Between(int first, int last) {
  Interval interval;
  interval.first_ = first;
  interval.last_ = last;
  return interval;
}
constexpr Interval From(int first) { return Between(first, INT_MAX); }
constexpr Interval UpTo(int last) { return Between(INT_MIN, last); }
constexpr Interval Before(int limit) { return UpTo(limit - 1); }

// A small set of codes. A number is the set of itself; the default is empty.
class Codes {
 public:
  constexpr Codes() = default;
  constexpr Codes(int only) : Codes({Interval(only)}) {}
  constexpr Codes(std::initializer_list<Interval> members) {
    for (const Interval& member : members) members_.at(size_++) = member;
  }

  constexpr bool Contains(int code) const {
    return std::any_of(members_.begin(), members_.begin() + size_,
                       [code](const Interval& member) { return member.Contains(code); });
  }

 private:
  std::array<Interval, 24> members_;
  int size_ = 0;
};

inline constexpr Codes kAnyCode = {Interval()};

constexpr bool IsOneOf(int code, const Codes& codes) { return codes.Contains(code); }

}  // namespace kvw1z
