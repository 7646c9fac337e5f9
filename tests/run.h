// For the tests: owned descriptors, pipes, and starting a program with chosen standard streams,
// limits and arguments.
#pragma once

#include <sys/resource.h>
#include <unistd.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace test {

inline constexpr std::string_view placeholder = "Hello, world! This is a placeholder.\n";

// An owned file descriptor.
class fd {
 public:
  fd() = default;
  explicit fd(int n) : n_(n) {}
  fd(fd&& other) noexcept : n_(std::exchange(other.n_, -1)) {}
  fd& operator=(fd&& other) noexcept {
    reset();
    n_ = std::exchange(other.n_, -1);
    return *this;
  }
  ~fd() { reset(); }
  int get() const { return n_; }
  void reset() {
    if (n_ >= 0) ::close(n_);
    n_ = -1;
  }

 private:
  int n_ = -1;
};

struct pipe_ends {
  fd read, write;
};
pipe_ends make_pipe(int flags = 0);

// Writes to the pipe until it takes no more, and returns what it took.
std::string fill(int write_end);

fd open_or_throw(const char* path, int flags);

// How a process is started: its arguments, environment, standard streams (an empty fd
// leaves that stream closed), file-size limit and the signals it inherits blocked and, of
// those, already pending (as from a caller that blocked them and was then sent them).
struct launch {
  std::vector<std::string> argv;  // argv[0] included; empty gives the process argc 0
  std::vector<std::string> envp;
  const fd* in = nullptr;
  const fd* out = nullptr;
  const fd* err = nullptr;
  rlim_t file_limit = RLIM_INFINITY;
  std::vector<int> blocked = {};  // never SIGALRM, which ends a child that hangs (see run)
  std::vector<int> pending = {};  // each must be blocked too, or it would end the child at once
  // System calls, by this machine's own numbers, that a seccomp filter installed just before
  // execve answers with ENOSYS instead of running (see filter_unavailable).
  std::vector<long> refused = {};
};

// Why no seccomp filter can be installed here (no seccomp in the kernel, or an architecture
// the filter does not know), or empty when one can.
std::string filter_unavailable();

// Runs the program to its end and returns its wait status. The child starts with every
// signal at its default action and none blocked but those the launch names, so whatever
// protects it is its own doing, and it is killed by SIGALRM if it has not ended after a
// few seconds (as it would if it ever waited on its input).
int run(const char* path, const launch& how);

// The command under test: the executable of the build folder QUORVANE_TESTED names in the
// environment, whose facts (package/facts) say what it is and the emulator, if any, that
// runs it. A cross build's tests run programs built natively, told so of its own command.
const std::string& command();

// Runs the command under test as `how` says: directly or, when it was built for another
// architecture, under its emulator, which is handed the command's own argv[0]. An emulator
// needs an argv of its own, so a launch with no argv at all cannot be emulated.
int run_command(const launch& how);
bool emulated();
// Why the command cannot run on this machine at all (an ABI that no emulator here runs, nor
// this kernel), or empty when it can; a test that runs it skips with the reason.
const std::string& unrunnable();
// The emulator and its arguments, empty when the command runs natively.
std::vector<std::string> emulator_words();

std::string read_all(int fd);

// "exited with status N" or "killed by signal S", for failure messages.
std::string describe(int status);

}  // namespace test
