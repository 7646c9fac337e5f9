/* Process entry on m68k: the kernel jumps here, and only assembly may call main. */

/* The kernel enters with sp at argc. The ABI promises the stack only 2-byte alignment,
   but g++ takes it to be 4-byte aligned at each call, so it is aligned here once (through
   d0: an address register cannot be masked) and kept so. Each bsr pushes its return
   address; the calls reach their targets relative to the pc, so nothing is relocated.
   runtime_exit takes main's status as its one argument, on the stack. Nothing here reads
   argc, argv or the environment. */
        .text
        .globl  _start
        .type   _start, @function
_start:
        suba.l  %fp, %fp                /* outermost frame, for debuggers */
        move.l  %sp, %d0
        andi.l  #-4, %d0
        move.l  %d0, %sp
        bsr.l   runtime_start
        bsr.l   main
        move.l  %d0, -(%sp)
        bsr.l   runtime_exit
        .size   _start, . - _start

        .section .note.GNU-stack, "", @progbits
