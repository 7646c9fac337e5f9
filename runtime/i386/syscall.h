// The one place where this program crosses into the kernel on i386.
#pragma once

#include "numbers.h"
#include "signals.h"

namespace runtime {

// The call number goes in eax and the arguments in ebx, ecx, edx and esi; `int $0x80`
// returns in eax and keeps every other register. A result from -4095 to -1 is a negated
// error number, anything else is success. Position-independent code may keep the GOT's
// address in ebx: g++ and clang++ alike keep it elsewhere, and save ebx, where this claims it.
inline long syscall(long number, long arg1 = 0, long arg2 = 0, long arg3 = 0, long arg4 = 0) {
  long result;
  asm volatile("int $0x80"
               : "=a"(result)
               : "a"(number), "b"(arg1), "c"(arg2), "d"(arg3), "S"(arg4)
               : "memory");
  return result;
}

}  // namespace runtime
