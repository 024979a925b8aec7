// How the client database and the family files fail.
#pragma once

#include <optional>
#include <utility>

namespace kvw1z {

// The numbers appear in the audit log.
enum class FlatError : int {
  kNone = 0,
  kNotFound = 1,  // no such file, client or family
  kIo = 2,
  kDatabase = 3,  // the client database failed, or none is open
  kDamaged = 4,   // cut, altered, or not the family file that it should be
  kConflict = 5,  // the family has a spouse already
  kPassword = 6,  // written under another database password
  kFull = 7,      // every client number is taken
};

// An optional that knows why it is empty.
template <class T>
class [[nodiscard]] FlatResult : public std::optional<T> {
 public:
  FlatResult(T value) : std::optional<T>(std::move(value)) {}
  FlatResult(FlatError error) : error_(error) {}

  FlatError Error() const { return error_; }

 private:
  FlatError error_ = FlatError::kNone;
};

}  // namespace kvw1z
