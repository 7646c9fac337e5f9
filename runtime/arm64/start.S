/* Process entry on arm64: what C++ cannot do before runtime_entry (start.cpp) runs. */

/* The kernel enters with sp 16-byte aligned, as the ABI has it at a call. The frame pointer
   and the return address are cleared, and runtime_entry, which never returns, is branched
   to rather than called, so that it starts with both still 0: the frame a debugger sees
   there is the outermost. Nothing here reads argc, argv or the environment. */
        .text
        .globl  _start
        .type   _start, %function
_start:
        mov     x29, #0
        mov     x30, #0
        b       runtime_entry
        .size   _start, . - _start

        .section .note.GNU-stack, "", %progbits
