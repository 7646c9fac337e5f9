// What runs around main: the process's start-up before it and its exit after it, entered once
// from the architecture's entry stub (start.S).

// From the architecture's folders, resolved into the one the build puts on the quoted include
// path (resolve.cmake).
#include "numbers.h"
#include "signals.h"
#include "syscall.h"

// The command's main, by its symbol: to this freestanding file main would be an ordinary
// function, with a mangled name. It is defined in the command's own file, so it cannot be
// made internal here.
int command_main() asm("main");  // NOLINT(misc-use-internal-linkage)

namespace {

// The kernel's signal set is nsig bits in words of its own size (unsigned long), lowest
// word first, with signal s at bit s - 1; it refuses a set of any other size.
constexpr unsigned long word_bits = 8 * sizeof(unsigned long);
constexpr unsigned long set_words = runtime::nsig / word_bits;

// Signal s's bit in word i of such a set. Without a division: an unoptimised build for a CPU
// with no divide instruction (armhf's) would call a helper this program does not have.
constexpr unsigned long bit(unsigned long s, unsigned long i) {
  const unsigned long first = i * word_bits;  // bit 0 of word i, counted from signal 1
  return s - 1 >= first && s - 1 - first < word_bits ? 1ul << (s - 1 - first) : 0;
}

void start() {
  // A write to a pipe or socket with no reader raises SIGPIPE, and one past the file-size
  // limit raises SIGXFSZ; either would kill the process. Blocked, they stay pending and
  // the write comes back with its error instead. They are added to what the caller
  // blocked, which stays blocked. The set is filled word by word on the stack: its page is
  // touched anyway, and an unoptimised build would fill an aggregate with a call to the
  // memset this program does not have.
  unsigned long write_signals[set_words];
  for (unsigned long i = 0; i < set_words; ++i) {
    write_signals[i] = bit(runtime::sigpipe, i) | bit(runtime::sigxfsz, i);
  }
  runtime::syscall(runtime::nr_rt_sigprocmask, runtime::sig_block,
                   reinterpret_cast<long>(write_signals), 0, sizeof write_signals);
}

[[noreturn]] void finish(int status) {
  // exit_group can come back: a seccomp filter or a tracer may answer it with an error.
  // The process then has only this thread, so ending the thread ends it with the same
  // status; should that be refused too, it is asked again rather than run on past here.
  runtime::syscall(runtime::nr_exit_group, status);
  for (;;) runtime::syscall(runtime::nr_exit, status);
}

}  // namespace

// The stub has set up only what C++ cannot: the outermost frame, the stack's alignment, the
// global or TOC pointer, and whatever relocation must come before any code reads an address.
extern "C" [[noreturn]] void runtime_entry() {
  start();
  finish(command_main());
}
