/* Process entry on 32-bit arm (armel, armhf): what C++ cannot do before runtime_entry
   (start.cpp) runs. */

/* The kernel enters in ARM state with sp at argc, 8-byte aligned as the AAPCS has it at a
   call. The stub is ARM code on both architectures; where the compiler writes Thumb code
   (armhf), the linker turns the bl into a blx. Both frame pointers (fp in ARM code, r7 in
   Thumb code) and lr are cleared so that a debugger sees the outermost frame. Nothing here
   reads argc, argv or the environment. */
        .syntax unified
        .arm
        .text
        .globl  _start
        .type   _start, %function
_start:
        mov     fp, #0
        mov     r7, #0
        mov     lr, #0
        bl      runtime_entry
        .size   _start, . - _start

        .section .note.GNU-stack, "", %progbits
