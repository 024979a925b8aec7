// The seam through which every file operation passes, so that a test can make any of them fail.
#pragma once

#include <cerrno>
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

// Runs a system call that reports a failure as -1 and errno. A signal does not fail it.
template <typename Call>
auto SystemCall(FileOp op, Call call) -> decltype(call()) {
  if (const int error = g_FileInterceptor != nullptr ? g_FileInterceptor->Intercept(op) : 0) {
    errno = error;
    return -1;
  }
  auto result = call();
  while (result == -1 && errno == EINTR) result = call();
  return result;
}

}  // namespace kvw1z
