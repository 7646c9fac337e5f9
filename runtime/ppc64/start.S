/* Process entry on ppc64 (ELFv1): what C++ cannot do before runtime_entry (start.cpp) runs. */

#include "relocate.S"

/* Under ELFv1 a function's symbol names its descriptor, in .opd: its code's address, its
   TOC pointer and an environment pointer. The entry point is _start's descriptor, which the
   kernel reads as linked and moves by the load offset itself. Its TOC pointer is not
   trusted all the same: r2 is set from this code's own address (found with a branch that
   only sets the link register) plus the link-time distance to .TOC., and the load offset
   is r2 less the TOC pointer as linked, which the GOT's first word, 32 KiB below it, holds.
   The ABI wants r1 16-byte aligned with a frame of at least 112 bytes under it (its header
   and the parameter save area every callee may use), whose back chain (0 here) ends the
   chain of frames for debuggers; the callee saves its return address in it. The bl may be
   followed by a TOC restore, so it has its nop. Nothing here reads argc, argv or the
   environment. */
        .section .opd, "aw"
        .align  3
        .globl  _start
_start:
        .quad   .L_start, .TOC.@tocbase, 0
        .text
        .type   _start, @function
.L_start:
        bcl     20, 31, 1f
1:      mflr    4
        addis   2, 4, (.TOC. - 1b)@ha
        addi    2, 2, (.TOC. - 1b)@l
        addis   5, 4, (_DYNAMIC - 1b)@ha
        addi    5, 5, (_DYNAMIC - 1b)@l
        ld      6, -0x8000(2)
        subf    3, 6, 2
        relocate 3, 5, 7, 8, 9, 10
        clrrdi  1, 1, 4
        li      0, 0
        stdu    0, -112(1)
        bl      runtime_entry
        nop
        .size   _start, . - .L_start

        .section .note.GNU-stack, "", @progbits
