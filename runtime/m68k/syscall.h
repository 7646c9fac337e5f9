// The one place where this program crosses into the kernel on m68k.
#pragma once

#include "numbers.h"
// The generic one: the kernel's header gives m68k an NSIG of 32, the old sigprocmask's
// one-word set, but its rt_sigprocmask takes the generic 64-signal set.
#include "signals.h"

namespace runtime {

// The call number goes in d0 and the arguments in d1 to d4 (not on the stack, as in a
// function call); `trap #0` returns in d0 and keeps every other register. A result from
// -4095 to -1 is a negated error number, anything else is success.
inline long syscall(long number, long arg1 = 0, long arg2 = 0, long arg3 = 0, long arg4 = 0) {
  register long d0 asm("d0") = number;
  register long d1 asm("d1") = arg1;
  register long d2 asm("d2") = arg2;
  register long d3 asm("d3") = arg3;
  register long d4 asm("d4") = arg4;
  asm volatile("trap #0" : "+r"(d0) : "r"(d1), "r"(d2), "r"(d3), "r"(d4) : "memory");
  return d0;
}

}  // namespace runtime
