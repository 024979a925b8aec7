#pragma once

#include "platform/os/file_seam.h"

namespace kvw1z {

enum class FaultKind {
  kError,       // that one operation fails
  kShortWrite,  // a write stores half of its bytes, and then fails; any other operation just fails
  kFullDisk,    // from then on nothing can be created, written or synced
  kCrash,       // the process ends on the spot; for a forked child
};

inline constexpr FaultKind kSurvivableFaults[] = {FaultKind::kError, FaultKind::kShortWrite,
                                                  FaultKind::kFullDisk};

// While it lives, a fault strikes the Nth file operation, counted from 1. To try every operation
// of a call, raise N until the fault no longer strikes.
class FileFault : public FileInterceptor {
 public:
  static constexpr int kCrashExitCode = 70;

  FileFault(FaultKind kind, int nth) : kind_(kind), nth_(nth) { g_FileInterceptor = this; }
  ~FileFault() override { g_FileInterceptor = nullptr; }
  FileFault(const FileFault&) = delete;
  FileFault& operator=(const FileFault&) = delete;

  bool Struck() const { return count_ >= nth_; }

 private:
  int Intercept(FileOp op) override;
  size_t LimitWrite(size_t size) override;

  FaultKind kind_;
  int nth_;
  int count_ = 0;
};

// From now on, the reads, writes and syncs of every database that is opened count as file
// operations too.
void ExposeDatabasesToFaults();

}  // namespace kvw1z
