#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

namespace kvw1z {

// Runs `work` in a forked process, whose exit code is the int that it returns.
class ChildProcess {
 public:
  template <typename Work>
  explicit ChildProcess(Work work) : id_(fork()) {
    if (id_ == 0) std::_Exit(work());
  }

  // The exit code; -1 when a signal ended the process.
  int Wait() const {
    int status = 0;
    return waitpid(id_, &status, 0) == id_ && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  pid_t id_;
};

}  // namespace kvw1z
