/* MIPS's 4-byte words (o32's and n32's), for the entry stub: loads, stores and sums of them. */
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
