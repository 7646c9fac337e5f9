/* Process entry on s390x: the kernel jumps here, and only assembly may call main. */

/* The kernel enters with r15 at argc, 8-byte aligned as the ABI wants. Every function may
   save registers into the 160 bytes above the stack pointer it is called with, so that
   area is set aside first, its first word (the back chain) zero to end the chain of frames
   for debuggers. Each brasl below sets the return address in r14. Nothing here reads
   argc, argv or the environment. */
        .text
        .globl  _start
        .type   _start, @function
_start:
        aghi    %r15, -160
        xc      0(8, %r15), 0(%r15)
        brasl   %r14, runtime_start
        brasl   %r14, main
        brasl   %r14, runtime_exit      /* main's status is already in r2 */
        .size   _start, . - _start

        .section .note.GNU-stack, "", @progbits
