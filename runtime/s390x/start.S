/* Process entry on s390x: what C++ cannot do before runtime_entry (start.cpp) runs. */

/* The kernel enters with r15 at argc, 8-byte aligned as the ABI wants. A function may save
   registers into the 160 bytes above the stack pointer it is called with, so that area is
   set aside first, its first word (the back chain) zero to end the chain of frames for
   debuggers. Nothing here reads argc, argv or the environment. */
        .text
        .globl  _start
        .type   _start, @function
_start:
        aghi    %r15, -160
        xc      0(8, %r15), 0(%r15)
        brasl   %r14, runtime_entry
        .size   _start, . - _start

        .section .note.GNU-stack, "", @progbits
