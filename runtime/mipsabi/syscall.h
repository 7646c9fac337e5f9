// The one place where this program crosses into the kernel on MIPS, o32, n32 and n64 alike.
#pragma once

#include "numbers.h"  // the ABI's own (o32/, n32/ or n64/)
#include "signals.h"

namespace runtime {

// The call number goes in $2 (v0) and the arguments in $4 to $7 (a0 to a3); `syscall`
// returns in $2 and sets $7 nonzero when that is a positive error number instead of a
// result. It may overwrite $1 (at), $3 (v1), $8 to $15, $24, $25 (t9), and hi and lo where the
// ISA has them (release 6 has neither, and its g++ refuses them here): o32's temporaries, and
// n32's and n64's along with their a4 to a7, the strictest of the lists.
// (n32's long is 4 bytes, held sign-extended in the 64-bit registers, as its kernel entry
// takes and gives them.) The error is handed on negated, as every other architecture here
// gives it, so that the write loop reads a result from -4095 to -1 as an error number the
// same way everywhere.
//
// The number is put in $2 by the instruction just before `syscall`, with nothing reordered
// between them: older kernels restart an interrupted call at the instruction before the
// `syscall`, with $2 still holding the interrupted call's result (current ones restore $2
// themselves). It comes from a constant, or a register the call keeps, so that running it
// again gives the same number.
inline long syscall(long number, long arg1 = 0, long arg2 = 0, long arg3 = 0, long arg4 = 0) {
  register long v0 asm("$2");
  register long a0 asm("$4") = arg1;
  register long a1 asm("$5") = arg2;
  register long a2 asm("$6") = arg3;
  register long a3 asm("$7") = arg4;
  asm volatile(
      ".set push\n\t"
      ".set noreorder\n\t"
      "addu $2, $0, %[number]\n\t"
      "syscall\n\t"
      ".set pop"
      : "=&r"(v0), "+r"(a3), "+r"(a0), "+r"(a1), "+r"(a2)
      : [number] "ir"(number)
      : "$1", "$3", "$8", "$9", "$10", "$11", "$12", "$13", "$14", "$15", "$24", "$25",
#if __mips_isa_rev < 6
        "hi", "lo",
#endif
        "memory");
  return a3 != 0 ? -v0 : v0;
}

}  // namespace runtime
