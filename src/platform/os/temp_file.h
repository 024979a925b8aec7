#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace kvw1z {

// A new file in the system's temporary folder that only its owner can read. It goes with the
// object.
class TempFile {
 public:
  // The name is the prefix and a GUID.
  static std::optional<TempFile> Create(std::string_view prefix, std::string_view bytes);

  TempFile(TempFile&& other) noexcept : path_(std::exchange(other.path_, {})) {}
  ~TempFile();

  const std::string& Path() const { return path_; }

 private:
  explicit TempFile(std::string path) : path_(std::move(path)) {}

  std::string path_;
};

}  // namespace kvw1z
