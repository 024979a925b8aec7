/*
 * Counts file operations and decides which of them fail, and with which error.
 */
#include "support/file_faults.h"

#include <cstdlib>

namespace kvw1z {

int FileFault::Intercept(FileOp op) {
  if (++count_ < nth_) return 0;
  const bool isNth = count_ == nth_;
  switch (kind_) {
    case FaultKind::kError: return isNth ? EIO : 0;
    case FaultKind::kShortWrite:
      // A write that is the Nth operation passes here and is halved by LimitWrite; the error comes
      // if the next operation is a write too.
      return (op == FileOp::kWrite ? count_ == nth_ + 1 : isNth) ? EIO : 0;
    case FaultKind::kFullDisk:
      return op == FileOp::kCreate || op == FileOp::kWrite || op == FileOp::kSync ? ENOSPC : 0;
    case FaultKind::kCrash: std::_Exit(kCrashExitCode);
  }
  return 0;
}

size_t FileFault::LimitWrite(size_t size) {
  return kind_ == FaultKind::kShortWrite && count_ == nth_ ? size / 2 : size;
}

}  // namespace kvw1z
