// The one place where this program crosses into the kernel on s390x and 31-bit s390.
#pragma once

#include "numbers.h"
#include "signals.h"

namespace runtime {

// The call number goes in r1 and the arguments in r2 to r5; `svc 0` returns in r2 and
// keeps every other register. A result from -4095 to -1 is a negated error number,
// anything else is success.
inline long syscall(long number, long arg1 = 0, long arg2 = 0, long arg3 = 0, long arg4 = 0) {
  register long r1 asm("r1") = number;
  register long r2 asm("r2") = arg1;
  register long r3 asm("r3") = arg2;
  register long r4 asm("r4") = arg3;
  register long r5 asm("r5") = arg4;
  asm volatile("svc 0" : "+r"(r2) : "r"(r1), "r"(r3), "r"(r4), "r"(r5) : "memory");
  return r2;
}

}  // namespace runtime
