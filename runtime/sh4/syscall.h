// The one place where this program crosses into the kernel on SuperH (SH-4).
#pragma once

#include "numbers.h"
#include "signals.h"

namespace runtime {

// The call number goes in r3 and the arguments in r4 to r7; `trapa` returns in r0 and
// keeps every other register. The kernel takes any trap from 0x10 to 0x1f on SH-3 and SH-4
// as a system call, whatever the number of arguments; 0x1f is the one it names for every
// SuperH model. A result from -4095 to -1 is a negated error number, anything else is
// success.
//
// A hardware erratum of the SH-3 and SH-4 touches the instructions that follow a `trapa`,
// so five that do nothing follow it, as the C libraries' own system calls have them on
// these processors; an emulator never shows the difference.
inline long syscall(long number, long arg1 = 0, long arg2 = 0, long arg3 = 0, long arg4 = 0) {
  register long r0 asm("r0");
  register long r3 asm("r3") = number;
  register long r4 asm("r4") = arg1;
  register long r5 asm("r5") = arg2;
  register long r6 asm("r6") = arg3;
  register long r7 asm("r7") = arg4;
  asm volatile(
      "trapa #0x1f\n\t"
      "or r0, r0\n\t"
      "or r0, r0\n\t"
      "or r0, r0\n\t"
      "or r0, r0\n\t"
      "or r0, r0"
      : "=r"(r0)
      : "r"(r3), "r"(r4), "r"(r5), "r"(r6), "r"(r7)
      : "memory");
  return r0;
}

}  // namespace runtime
