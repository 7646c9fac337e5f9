/* Process entry on m68k: what C++ cannot do before runtime_entry (start.cpp) runs. */

/* The kernel enters with sp at argc. The ABI promises the stack only 2-byte alignment,
   but g++ takes it to be 4-byte aligned at a call, so it is aligned here (through d0: an
   address register cannot be masked). The bsr reaches its target relative to the pc, so
   nothing is relocated. Nothing here reads argc, argv or the environment. */
        .text
        .globl  _start
        .type   _start, @function
_start:
        suba.l  %fp, %fp                /* outermost frame, for debuggers */
        move.l  %sp, %d0
        andi.l  #-4, %d0
        move.l  %d0, %sp
        bsr.l   runtime_entry
        .size   _start, . - _start

        .section .note.GNU-stack, "", @progbits
