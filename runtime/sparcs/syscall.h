// The one place where this program crosses into the kernel on SPARC, 32-bit (V8+) and 64-bit.
#pragma once

#include "numbers.h"
#include "signals.h"

namespace runtime {

// The call number goes in g1 and the arguments in o0 to o3; the trap returns in o0 and keeps
// every other register but the condition codes. On error the kernel sets the carry bit and
// leaves the error number in o0 positive, so it is negated here: callers see a result from
// -4095 to -1 as a negated error number, as on every other architecture, and anything else
// as success. The negation sits in the delay slot of an annulled branch, which runs it only
// when the branch is taken. The two ABIs differ in the trap and in whose carry is set: the
// 64-bit one traps to 0x6d and sets the carry of the 64-bit condition codes (xcc), the 32-bit
// one traps to 0x10 and sets that of the 32-bit ones (icc); qemu sets no other.
inline long syscall(long number, long arg1 = 0, long arg2 = 0, long arg3 = 0, long arg4 = 0) {
  register long g1 asm("g1") = number;
  register long o0 asm("o0") = arg1;
  register long o1 asm("o1") = arg2;
  register long o2 asm("o2") = arg3;
  register long o3 asm("o3") = arg4;
  if constexpr (sizeof(long) == 8) {
    asm volatile(
        "ta 0x6d\n\t"
        "bcs,a,pn %%xcc, 1f\n\t"
        "sub %%g0, %0, %0\n"
        "1:"
        : "+r"(o0)
        : "r"(g1), "r"(o1), "r"(o2), "r"(o3)
        : "cc", "memory");
  } else {
    asm volatile(
        "ta 0x10\n\t"
        "bcs,a 1f\n\t"
        "sub %%g0, %0, %0\n"
        "1:"
        : "+r"(o0)
        : "r"(g1), "r"(o1), "r"(o2), "r"(o3)
        : "cc", "memory");
  }
  return o0;
}

}  // namespace runtime
