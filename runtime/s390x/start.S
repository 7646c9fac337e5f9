/* Process entry on s390x and on 31-bit s390: what C++ cannot do before runtime_entry
   (start.cpp) runs. */

/* The kernel enters with r15 at argc, 8-byte aligned as the ABI wants. A function may save
   registers into the area above the stack pointer it is called with (160 bytes of 8-byte
   words on s390x, 96 of 4-byte ones on s390), so that area is set aside first, its first
   word (the back chain) zero to end the chain of frames for debuggers. Nothing here reads
   argc, argv or the environment. */
        .text
        .globl  _start
        .type   _start, @function
_start:
#ifdef __s390x__
        aghi    %r15, -160
        xc      0(8, %r15), 0(%r15)
#else
        ahi     %r15, -96
        xc      0(4, %r15), 0(%r15)
#endif
        brasl   %r14, runtime_entry
        .size   _start, . - _start

        .section .note.GNU-stack, "", @progbits
