// The seam through which every file operation passes, so that a test can make any of them fail.
#pragma once

#include <cstddef>

namespace kvw1z {

enum class FileOp { kInspect, kOpen, kCreate, kRead, kWrite, kSync, kRename, kRemove, kLock };

class FileInterceptor {
 public:
  virtual ~FileInterceptor() = default;

  // 0 lets the operation run; anything else is the errno with which it fails instead.
  virtual int Intercept(FileOp op) = 0;

  // How many of its bytes the write that was just let through may write.
  virtual size_t LimitWrite(size_t size) = 0;
};

inline FileInterceptor* g_FileInterceptor = nullptr;

}  // namespace kvw1z
