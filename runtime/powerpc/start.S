/* Process entry on 32-bit PowerPC: what C++ cannot do before runtime_entry (start.cpp) runs. */

#include "relocate.S"

/* The kernel enters with r1 at argc and sets no other register this code reads. The load
   offset is where the dynamic section is, found from this code's own address (by a branch
   that only sets the link register) plus the link-time distance to it, less where the GOT's
   first word, as linked, says it is. Then the ABI wants r1 16-byte aligned at a call, with a
   frame of at least 8 bytes under it whose back chain (0 here) ends the chain of frames for
   debuggers; the callee saves its return address in its second word. Each function that
   reads the GOT sets its own pointer to it. Nothing here reads argc, argv or the
   environment. */
        .text
        .globl  _start
        .type   _start, @function
_start:
        bcl     20, 31, 1f
1:      mflr    4
        addis   5, 4, (_DYNAMIC - 1b)@ha
        addi    5, 5, (_DYNAMIC - 1b)@l
        addis   6, 4, (_GLOBAL_OFFSET_TABLE_ - 1b)@ha
        lwz     6, (_GLOBAL_OFFSET_TABLE_ - 1b)@l(6)
        subf    3, 6, 5
        relocate 3, 5, 7, 8, 9, 10
        clrrwi  1, 1, 4
        li      0, 0
        stwu    0, -16(1)
        bl      runtime_entry
        .size   _start, . - _start

        .section .note.GNU-stack, "", @progbits
