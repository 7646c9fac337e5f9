// The one place where this program crosses into the kernel on PowerPC, 32- and 64-bit alike
// (powerpc, ppc64, ppc64el, ppc64elfv2).
#pragma once

#include "numbers.h"
#include "signals.h"

namespace runtime {

// The call number goes in r0 and the arguments in r3 to r6; `sc` returns in r3. On error
// the kernel sets the summary-overflow bit of cr0 and leaves the error number in r3
// positive, so it is negated here: callers see a result from -4095 to -1 as a negated
// error number, as on every other architecture, and anything else as success. The kernel
// may overwrite r0 and r4 to r12, cr0, cr1, cr5 to cr7, ctr and xer. Registers and
// results are 32 bits wide on 32-bit PowerPC and 64 on 64-bit, as long is.
inline long syscall(long number, long arg1 = 0, long arg2 = 0, long arg3 = 0, long arg4 = 0) {
  register long r0 asm("r0") = number;
  register long r3 asm("r3") = arg1;
  register long r4 asm("r4") = arg2;
  register long r5 asm("r5") = arg3;
  register long r6 asm("r6") = arg4;
  asm volatile(
      "sc\n\t"
      "bns+ 1f\n\t"
      "neg %1, %1\n"
      "1:"
      : "+r"(r0), "+r"(r3), "+r"(r4), "+r"(r5), "+r"(r6)
      :
      : "r7", "r8", "r9", "r10", "r11", "r12", "cr0", "cr1", "cr5", "cr6", "cr7", "ctr", "xer",
        "memory");
  return r3;
}

}  // namespace runtime
