// The one place where this program crosses into the kernel: raw x86-64 Linux system calls.
#pragma once

namespace runtime {

// Numbers from the kernel's x86-64 system-call table.
inline constexpr long nr_write = 1;
inline constexpr long nr_rt_sigprocmask = 14;
inline constexpr long nr_exit_group = 231;

// Error numbers that callers act on; every other error is handled alike.
inline constexpr long eintr = 4;

// The x86-64 convention: the call number goes in rax and the arguments in rdi, rsi,
// rdx and r10; `syscall` returns in rax and overwrites rcx and r11. A result from -4095
// to -1 is a negated error number, anything else is success.
inline long syscall(long number, long a1 = 0, long a2 = 0, long a3 = 0, long a4 = 0) {
  long result;
  register long r10 asm("r10") = a4;
  asm volatile("syscall"
               : "=a"(result)
               : "a"(number), "D"(a1), "S"(a2), "d"(a3), "r"(r10)
               : "rcx", "r11", "memory");
  return result;
}

}  // namespace runtime
