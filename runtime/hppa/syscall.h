// The one place where this program crosses into the kernel on 32-bit PA-RISC.
#pragma once

#include "numbers.h"
#include "signals.h"

namespace runtime {

// The call number goes in r20 and the arguments in r26 to r23 (arg0 to arg3); a branch to
// the kernel's gateway page (offset 0x100 in the space sr2 names) returns in r28, through
// the return address the branch leaves in r31. The branch's delay slot is left empty. A
// result from -4095 to -1 is a negated error number, anything else is success. The kernel
// keeps the callee-saved registers, dp (r27) and sp (r30); every register a call may
// overwrite (r1, r2, r19 to r26, r29, r31) is taken as overwritten.
inline long syscall(long number, long arg1 = 0, long arg2 = 0, long arg3 = 0, long arg4 = 0) {
  register long r20 asm("r20") = number;
  register long r26 asm("r26") = arg1;
  register long r25 asm("r25") = arg2;
  register long r24 asm("r24") = arg3;
  register long r23 asm("r23") = arg4;
  register long r28 asm("r28");
  asm volatile(
      "ble 0x100(%%sr2, %%r0)\n\t"
      "nop"
      : "=r"(r28), "+r"(r20), "+r"(r26), "+r"(r25), "+r"(r24), "+r"(r23)
      :
      : "r1", "r2", "r19", "r21", "r22", "r29", "r31", "memory");
  return r28;
}

}  // namespace runtime
