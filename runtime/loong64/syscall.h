// The one place where this program crosses into the kernel on loong64.
#pragma once

#include "numbers.h"
#include "signals.h"

namespace runtime {

// The call number goes in a7 and the arguments in a0 to a3; `syscall 0` returns in a0. The
// kernel's return to user space does not restore the temporaries t0 to t8, so they are
// taken as overwritten; every other register is kept. A result from -4095 to -1 is a
// negated error number, anything else is success.
inline long syscall(long number, long arg1 = 0, long arg2 = 0, long arg3 = 0, long arg4 = 0) {
  register long a7 asm("$a7") = number;
  register long a0 asm("$a0") = arg1;
  register long a1 asm("$a1") = arg2;
  register long a2 asm("$a2") = arg3;
  register long a3 asm("$a3") = arg4;
  asm volatile("syscall 0"
               : "+r"(a0)
               : "r"(a7), "r"(a1), "r"(a2), "r"(a3)
               : "$t0", "$t1", "$t2", "$t3", "$t4", "$t5", "$t6", "$t7", "$t8", "memory");
  return a0;
}

}  // namespace runtime
