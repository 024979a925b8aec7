#pragma once

#include <string>
#include <string_view>

namespace kvw1z {

// A new, empty folder that is removed with everything in it when the object goes.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& Path() const { return path_; }
  std::string Path(std::string_view name) const;

  // Makes the folders on the way, and gives the file's path.
  std::string Write(std::string_view name, std::string_view bytes) const;
  // Empty for a missing file.
  std::string Read(std::string_view name) const;
  bool Has(std::string_view name) const;

 private:
  std::string path_;
};

}  // namespace kvw1z
