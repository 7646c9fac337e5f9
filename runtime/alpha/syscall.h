// The one place where this program crosses into the kernel on alpha.
#pragma once

#include "numbers.h"
#include "signals.h"
#include "unwind.h"

namespace runtime {

// The call number goes in $0 (v0) and the arguments in $16 to $19 (a0 to a3); `callsys`
// returns in $0 and sets $19 nonzero when that is a positive error number instead of a
// result. It may overwrite the temporaries $1 to $8 and $22 to $25, the argument registers
// $16 to $21, $27 (pv) and $28 (at); it keeps $26 (ra), $29 (gp) and the saved registers.
// The error is handed on negated, as most other architectures' kernels give it (MIPS,
// PowerPC and sparc flag it as alpha does, and their wrappers negate it likewise), so that
// the write loop reads a result from -4095 to -1 as an error number the same way everywhere.
inline long syscall(long number, long arg1 = 0, long arg2 = 0, long arg3 = 0, long arg4 = 0) {
  register long v0 asm("$0") = number;
  register long a0 asm("$16") = arg1;
  register long a1 asm("$17") = arg2;
  register long a2 asm("$18") = arg3;
  register long a3 asm("$19") = arg4;
  asm volatile("callsys"
               : "+r"(v0), "+r"(a3), "+r"(a0), "+r"(a1), "+r"(a2)
               :
               : "$1", "$2", "$3", "$4", "$5", "$6", "$7", "$8", "$20", "$21", "$22", "$23", "$24",
                 "$25", "$27", "$28", "memory");
  return a3 != 0 ? -v0 : v0;
}

}  // namespace runtime
