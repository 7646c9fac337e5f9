// What runs around main: the process's start-up before it and its exit after it.

// From the architecture's folder, which the build puts on the quoted include path.
#include "syscall.h"

namespace {

// The same on every architecture built here.
constexpr long sig_block = 0;
constexpr long sigpipe = 13;
constexpr long sigxfsz = 25;

}  // namespace

extern "C" void runtime_start() {
  // A write to a pipe or socket with no reader raises SIGPIPE, and one past the file-size
  // limit raises SIGXFSZ; either would kill the process. Blocked, they stay pending and
  // the write comes back with its error instead. The set lives on the stack, whose page
  // is touched anyway, not in a read-only page that would be touched for this alone.
  const unsigned long write_signals = 1ul << (sigpipe - 1) | 1ul << (sigxfsz - 1);
  runtime::syscall(runtime::nr_rt_sigprocmask, sig_block, reinterpret_cast<long>(&write_signals), 0,
                   sizeof write_signals);
}

extern "C" [[noreturn]] void runtime_exit(int status) {
  runtime::syscall(runtime::nr_exit_group, status);
  __builtin_unreachable();
}
