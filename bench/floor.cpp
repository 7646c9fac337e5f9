// The floor for a run: the line written and the process ended, two system calls after the
// execve, with no C library and none of the runtime's start-up. The kernel enters here with
// its stack as it leaves it, not as a call would: this function makes no call and needs no
// frame, so that is all one to it, and it never returns.

// From the architecture's folder, which the build puts on the quoted include path.
#include "numbers.h"
#include "syscall.h"

namespace {

// A constant at namespace scope, reached relative to the code, as the command's own line is.
constexpr char line[] = "Hello, world! This is a placeholder.\n";

}  // namespace

extern "C" [[noreturn]] void floor_start() {
  runtime::syscall(runtime::nr_write, 1, reinterpret_cast<long>(line), sizeof line - 1);
  runtime::syscall(runtime::nr_exit_group, 0);
  __builtin_unreachable();
}
