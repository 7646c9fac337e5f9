/* Process entry on loong64: what C++ cannot do before runtime_entry (start.cpp) runs. */

/* The kernel enters with $sp at argc, which the ABI has 16-byte aligned at a call; it is
   aligned again all the same, at the cost of one instruction. The frame pointer and the
   return address are cleared, and runtime_entry, which never returns, is branched to
   rather than called, so that it starts with both still 0: the frame a debugger sees there
   is the outermost. `b` is pc-relative, and so is all the compiled code's access to its own
   constants (pcalau12i), so nothing needs relocating. Nothing here reads argc, argv or the
   environment. */
        .text
        .globl  _start
        .type   _start, @function
_start:
        move    $fp, $zero
        move    $ra, $zero
        bstrins.d $sp, $zero, 3, 0
        b       runtime_entry
        .size   _start, . - _start

        .section .note.GNU-stack, "", @progbits
