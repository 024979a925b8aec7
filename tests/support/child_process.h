#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>

namespace kvw1z {

// Runs `work` in a forked process, whose exit code is the int that it returns.
class ChildProcess {
 public:
  // An exception ends the child, which would otherwise go on with its parent's tests.
  template <typename Work>
  explicit ChildProcess(Work work) noexcept : id_(fork()) {
    if (id_ == 0) std::_Exit(work());
  }

  bool IsRunning() const {
    siginfo_t end{};
    return waitid(P_PID, id_, &end, WEXITED | WNOHANG | WNOWAIT) == 0 && end.si_pid == 0;
  }

  // After a failed fork the id is -1, which would mean every process.
  void Kill() const {
    if (id_ > 0) kill(id_, SIGKILL);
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
