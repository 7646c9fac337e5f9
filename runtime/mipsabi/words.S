/* MIPS's words, for the entry stub: `word`, the size in bytes of the GOT's entries and the
   dynamic section's fields, which is a pointer's, and loads, stores and sums of them. n32
   has n64's 64-bit registers and way to the GOT, but 4-byte pointers: its words are o32's,
   4 bytes, and so are the sums of addresses, which stay sign-extended 32-bit values in the
   registers. n64's are 8 bytes. */
#if _MIPS_SZPTR == 64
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
#else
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
#endif
