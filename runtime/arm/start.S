/* Process entry on 32-bit arm (armel, armhf, armeb): what C++ cannot do before runtime_entry
   (start.cpp) runs. */

/* The kernel enters in ARM state with sp at argc, 8-byte aligned as the AAPCS has it at a
   call. The stub is ARM code on every one of them. Both frame pointers (fp in ARM code, r7
   in Thumb code) and lr are cleared, and runtime_entry, which never returns, is branched to
   rather than called, so that it starts with all three still 0: the frame a debugger sees
   there is the outermost. Where the compiler writes Thumb code (armhf's g++), the linker
   puts a veneer of its own between the b and runtime_entry, which switches state (bx).
   Nothing here reads argc, argv or the environment. */
        .syntax unified
        .arm
        .text
        .globl  _start
        .type   _start, %function
_start:
        mov     fp, #0
        mov     r7, #0
        mov     lr, #0
        b       runtime_entry
        .size   _start, . - _start

        .section .note.GNU-stack, "", %progbits
