/* Process entry on hexagon: what C++ cannot do before runtime_entry (start.cpp) runs. */

/* The kernel enters with the stack pointer (r29) at argc; the ABI has it 8-byte aligned at
   a call, which one `and` makes sure of. The frame pointer (r30) and the return address
   (r31) are cleared, in one packet, and runtime_entry, which never returns, is jumped to
   rather than called, so that it starts with both still 0: the frame a debugger sees there
   is the outermost. `jump` is pc-relative, and the compiled code reaches its constants
   relative to the pc, so nothing needs relocating. Nothing here reads argc, argv or the
   environment. */
        .text
        .globl  _start
        .type   _start, @function
_start:
        {
          r30 = #0
          r31 = #0
          r29 = and(r29, #-8)
        }
        jump    runtime_entry
        .size   _start, . - _start

        .section .note.GNU-stack, "", @progbits
