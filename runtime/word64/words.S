/* MIPS's 8-byte words (n64's), for the entry stub: loads, stores and sums of them. */
        .equ    word, 8
        .macro  lword r, m
        ld      \r, \m
        .endm
        .macro  sword r, m
        sd      \r, \m
        .endm
        .macro  addw d, s, t
        daddu   \d, \s, \t
        .endm
        .macro  subw d, s, t
        dsubu   \d, \s, \t
        .endm
        .macro  addiw d, s, i
        daddiu  \d, \s, \i
        .endm
        .macro  words d, s
        dsll    \d, \s, 3
        .endm
