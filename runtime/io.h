// Writing to a file descriptor: the loop that gets every byte to the kernel, and print-line.
#pragma once

// From the architecture's folder, which the build puts on the quoted include path.
#include "syscall.h"

namespace runtime {

// std::size_t, the type of sizeof, named without <cstddef>: the C++ library's headers bring
// in the C library's, and an architecture may have neither (Debian has none for riscv32).
using size_t = decltype(sizeof 0);

inline constexpr int stdout_fd = 1;

// The one error number acted on (the same on every architecture built here); every other
// error is handled alike.
inline constexpr long eintr = 4;

// What became of a write: how many bytes the kernel accepted and, if it refused the rest,
// its error number (0 when none was given).
struct written {
  size_t count;
  long error;
};

// Hands all n bytes to the kernel, continuing after a partial write and starting again
// after a signal that came before anything was written. Any other error, or a write that
// makes no progress, ends it at once, so it never retries or spins beyond that.
inline written write_all(int fd, const char* bytes, size_t n) {
  size_t done = 0;
  while (done < n) {
    long r =
        syscall(nr_write, fd, reinterpret_cast<long>(bytes + done), static_cast<long>(n - done));
    if (r == -eintr) continue;
    if (r < 0) return {done, -r};
    if (r == 0) break;
    done += static_cast<size_t>(r);
  }
  return {done, 0};
}

// A text with its line feed appended, built by the compiler so that the whole line lies
// in read-only memory and goes out in one write, with nothing copied at run time.
template <size_t N>
struct line {
  char bytes[N];

  consteval line(const char (&text)[N]) : bytes{} {
    for (size_t i = 0; i + 1 < N; ++i) bytes[i] = text[i];
    bytes[N - 1] = '\n';  // in place of the terminating NUL
  }
};

// Writes a line, built as above, to standard output: one write, unless the kernel takes only
// part of it. The line is the caller's constant at namespace scope, where it has internal
// linkage, so that every architecture's code reaches it relative to itself. Anything of
// vague linkage (a template argument object, a static in an inline function) is weak, and
// a weak object is reached through a GOT entry that only a loader fills in: by g++ for
// 32-bit arm whatever its visibility, by clang for a template argument object.
template <size_t N>
written println(const line<N>& text) {
  return write_all(stdout_fd, text.bytes, N);
}

}  // namespace runtime
