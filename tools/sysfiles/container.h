// Writing the container that SysFileIn reads.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/kvwkw/sys_file.h"
#include "sysfiles/source.h"

namespace kvw1z::sysfiles {

inline constexpr int kFormatVersion = 8;

using Sections = std::map<SysFileSection, std::string>;

std::string PackSysFile(const Sections& sections, int version = kFormatVersion);

// Bytes that hold each distinct item once.
class Pool {
 public:
  // `what` names the items in an error; `start` stands before the first of them.
  Pool(std::string what, size_t maxSize, std::string start = {})
      : what_(std::move(what)), maxSize_(maxSize), bytes_(std::move(start)) {}

  // The item's offset. Throws SourceError, for that place, when the pool outgrows its size.
  size_t Add(const std::string& item, const Place& place);
  const std::string& Bytes() const { return bytes_; }

 private:
  std::string what_;
  size_t maxSize_;
  std::string bytes_;
  std::map<std::string, size_t> offsets_;
};

}  // namespace kvw1z::sysfiles
