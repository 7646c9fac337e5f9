/* Process entry on i386: what C++ cannot do before runtime_entry (start.cpp) runs. */

/* The kernel enters with esp at argc, and the ABI promises it no alignment; a call must
   find esp 16-byte aligned, so it is aligned here. Nothing here reads argc, argv or the
   environment. */
        .text
        .globl  _start
        .type   _start, @function
_start:
        xor     %ebp, %ebp              /* outermost frame, for debuggers */
        and     $-16, %esp
        call    runtime_entry
        .size   _start, . - _start

        .section .note.GNU-stack, "", @progbits
