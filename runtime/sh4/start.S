/* Process entry on the SH-4, either byte order (sh4, sh4eb): what C++ cannot do before
   runtime_entry (start.cpp) runs. */

/* The kernel enters with r15 at argc, 4-byte aligned as the ABI has it at a call. A bsr
   reaches only 4 KiB, and the assembler will not guess that its target is near, so the call
   is a bsrf: its target, taken relative to the address just past its delay slot, is read
   from a word after the code. bsrf sets the return address in pr, and the instruction after
   it (its delay slot) runs before the branch: there the frame pointer r14 is cleared, for
   debuggers. Each function that reaches data through the GOT sets its own r12 from its own
   address, so none is set here. Nothing here reads argc, argv or the environment. */
        .text
        .globl  _start
        .type   _start, @function
_start:
        mov.l   1f, r1
        bsrf    r1
        mov     #0, r14
2:
        .balign 4
1:      .long   runtime_entry - 2b
        .size   _start, . - _start

        .section .note.GNU-stack, "", @progbits
