// quorvane: writes the placeholder line to standard output.

#include "sys/io.h"

int main() {
  // What became of the write is no concern of the exit status.
  sys::println<"Hello, world! This is a placeholder.">();
  return 0;
}
