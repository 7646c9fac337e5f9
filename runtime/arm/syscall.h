// The one place where this program crosses into the kernel on 32-bit arm (armel, armhf, armeb).
#pragma once

#include "numbers.h"
#include "signals.h"

namespace runtime {

// EABI: the call number goes in r7 and the arguments in r0 to r3; `svc #0` returns in r0
// and keeps every other register. A result from -4095 to -1 is a negated error number,
// anything else is success.
//
// r7 is also Thumb code's frame pointer (in Debug builds, or with -fno-omit-frame-pointer),
// and a compiler refuses an asm that binds or clobbers its frame pointer. So the number
// comes in any other register and is swapped into r7 only around the `svc`, with r7's own
// value kept in ip, which the asm is allowed to clobber.
inline long syscall(long number, long arg1 = 0, long arg2 = 0, long arg3 = 0, long arg4 = 0) {
  register long r0 asm("r0") = arg1;
  register long r1 asm("r1") = arg2;
  register long r2 asm("r2") = arg3;
  register long r3 asm("r3") = arg4;
  asm volatile(
      "mov ip, r7\n\t"
      "mov r7, %[number]\n\t"
      "svc #0\n\t"
      "mov r7, ip"
      : "+r"(r0)
      : [number] "r"(number), "r"(r1), "r"(r2), "r"(r3)
      : "ip", "memory");
  return r0;
}

}  // namespace runtime
