/* Process entry on RISC-V, both widths: what C++ cannot do before runtime_entry (start.cpp)
   runs. */

/* The kernel enters with sp 16-byte aligned, as both widths' ABIs have it at a call: nothing
   here depends on the width. The linker may turn accesses near the global pointer into
   gp-relative ones, so gp is set first, without letting that relaxation rewrite its own
   setting. The frame pointer and the return address are cleared, and runtime_entry, which
   never returns, is branched to rather than called, so that it starts with both still 0:
   the frame a debugger sees there is the outermost. Nothing here reads argc, argv or the
   environment. */
        .text
        .globl  _start
        .type   _start, @function
_start:
        .option push
        .option norelax
        lla     gp, __global_pointer$
        .option pop
        li      fp, 0
        li      ra, 0
        tail    runtime_entry
        .size   _start, . - _start

        .section .note.GNU-stack, "", @progbits
