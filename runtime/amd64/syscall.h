// The one place where this program crosses into the kernel on x86-64.
#pragma once

#include "numbers.h"
#include "signals.h"

namespace runtime {

// The call number goes in rax and the arguments in rdi, rsi, rdx and r10; `syscall`
// returns in rax and overwrites rcx and r11. A result from -4095 to -1 is a negated error
// number, anything else is success.
inline long syscall(long number, long arg1 = 0, long arg2 = 0, long arg3 = 0, long arg4 = 0) {
  long result;
  register long r10 asm("r10") = arg4;
  asm volatile("syscall"
               : "=a"(result)
               : "a"(number), "D"(arg1), "S"(arg2), "d"(arg3), "r"(r10)
               : "rcx", "r11", "memory");
  return result;
}

}  // namespace runtime
