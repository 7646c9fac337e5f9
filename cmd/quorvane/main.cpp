// quorvane: writes the placeholder line to standard output.

#include "runtime/io.h"

int main() {
  // What became of the write is no concern of the exit status.
  runtime::println<"Hello, world! This is a placeholder.">();
  return 0;
}
