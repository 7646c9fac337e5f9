// The one place where this program crosses into the kernel on x86-64, and on x32.
#pragma once

#include "numbers.h"
#include "signals.h"

namespace runtime {

// The call number goes in rax and the arguments in rdi, rsi, rdx and r10; `syscall`
// returns in rax and overwrites rcx and r11. A result from -4095 to -1 is a negated error
// number, anything else is success.
//
// On x32 a long and a pointer are 32 bits, and the kernel reads whole 64-bit registers: each
// argument is zero-extended, as an address is (the stack's lies above 2 GiB, where it is
// negative as a long). On x86-64 the conversions change nothing.
inline long syscall(long number, long arg1 = 0, long arg2 = 0, long arg3 = 0, long arg4 = 0) {
  using reg = unsigned long long;
  const auto word = [](long value) { return static_cast<reg>(static_cast<unsigned long>(value)); };
  reg result;
  register reg r10 asm("r10") = word(arg4);
  asm volatile("syscall"
               : "=a"(result)
               : "a"(word(number)), "D"(word(arg1)), "S"(word(arg2)), "d"(word(arg3)), "r"(r10)
               : "rcx", "r11", "memory");
  return static_cast<long>(result);
}

}  // namespace runtime
