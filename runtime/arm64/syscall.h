// The one place where this program crosses into the kernel on arm64.
#pragma once

#include "numbers.h"
#include "signals.h"

namespace runtime {

// The call number goes in x8 and the arguments in x0 to x3; `svc #0` returns in x0 and
// keeps every other register. A result from -4095 to -1 is a negated error number,
// anything else is success.
inline long syscall(long number, long arg1 = 0, long arg2 = 0, long arg3 = 0, long arg4 = 0) {
  register long x8 asm("x8") = number;
  register long x0 asm("x0") = arg1;
  register long x1 asm("x1") = arg2;
  register long x2 asm("x2") = arg3;
  register long x3 asm("x3") = arg4;
  asm volatile("svc #0" : "+r"(x0) : "r"(x8), "r"(x1), "r"(x2), "r"(x3) : "memory");
  return x0;
}

}  // namespace runtime
