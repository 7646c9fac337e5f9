// The one place where this program crosses into the kernel on hexagon.
#pragma once

#include "numbers.h"
#include "signals.h"

namespace runtime {

// The call number goes in r6 and the arguments in r0 to r3; `trap0(#1)`, a packet of its
// own, returns in r0 and keeps every other register. A result from -4095 to -1 is a negated
// error number, anything else is success.
inline long syscall(long number, long arg1 = 0, long arg2 = 0, long arg3 = 0, long arg4 = 0) {
  register long r6 asm("r6") = number;
  register long r0 asm("r0") = arg1;
  register long r1 asm("r1") = arg2;
  register long r2 asm("r2") = arg3;
  register long r3 asm("r3") = arg4;
  asm volatile("trap0(#1)" : "+r"(r0) : "r"(r6), "r"(r1), "r"(r2), "r"(r3) : "memory");
  return r0;
}

}  // namespace runtime
