/* MIPS's 4-byte words (o32's and n32's), for the entry stub: loads, stores and sums of them.
   n32 has n64's 64-bit registers and way to the GOT, but 4-byte pointers: its GOT entries
   and its dynamic section's fields are 4-byte words, as o32's are, and so are the sums of
   addresses, which stay sign-extended 32-bit values in the registers. */
        .equ    word, 4
        .macro  lword r, m
        lw      \r, \m
        .endm
        .macro  sword r, m
        sw      \r, \m
        .endm
        .macro  addw d, s, t
        addu    \d, \s, \t
        .endm
        .macro  subw d, s, t
        subu    \d, \s, \t
        .endm
        .macro  addiw d, s, i
        addiu   \d, \s, \i
        .endm
        .macro  words d, s
        sll     \d, \s, 2
        .endm
