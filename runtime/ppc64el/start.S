/* Process entry on 64-bit PowerPC under ELFv2, either byte order (ppc64el, ppc64elfv2): what
   C++ cannot do before runtime_entry (start.cpp) runs. */

/* The kernel enters with r1 at argc and r2 undefined. Code reaches its data relative to
   the TOC pointer in r2, so r2 is set first, from this code's own address (found with a
   branch that only sets the link register) plus the link-time distance to .TOC.: nothing
   is relocated and no register the kernel sets is trusted. The ABI wants r1 16-byte
   aligned with a frame of at least 32 bytes under it, whose back chain (0 here) ends the
   chain of frames for debuggers; the callee saves its return address in it. The bl may be
   followed by a TOC restore, so it has its nop. Nothing here reads argc, argv or the
   environment. */
        .abiversion 2
        .text
        .globl  _start
        .type   _start, @function
_start:
        bcl     20, 31, 1f
1:      mflr    2
        addis   2, 2, (.TOC. - 1b)@ha
        addi    2, 2, (.TOC. - 1b)@l
        clrrdi  1, 1, 4
        li      0, 0
        stdu    0, -32(1)
        bl      runtime_entry
        nop
        .size   _start, . - _start

        .section .note.GNU-stack, "", @progbits
