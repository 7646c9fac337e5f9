// quorvane: writes the placeholder line to standard output.

#include "runtime/io.h"

// A constant, so private to this file. Its type is deduced from the initialiser, not in the
// declaration: g++ for arm deduces the latter too late to see a constant, and puts the line in
// writable data.
constexpr auto placeholder = runtime::line("Hello, world! This is a placeholder.");

int main() {
  // What became of the write is no concern of the exit status.
  runtime::println(placeholder);
  return 0;
}
