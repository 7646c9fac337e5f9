/* What a loader would do for a PowerPC executable, done by its entry stub (powerpc, ppc64). */

/* Position-independent code on these ABIs reads addresses from tables in the executable
   (32-bit PowerPC's .got2 and GOT, 64-bit ELFv1's function descriptors), and the linker
   leaves a relative relocation for each: a word at load offset + r_offset that must hold
   load offset + r_addend. No loader runs for this program, so the entry stub applies them
   itself before anything reads those tables. They are the only relocations the linker gives
   an executable with nothing to look up (elf.sh checks), so their type is not read. This
   stays in assembly, before any compiled code: compiled code reads its addresses from these
   same tables, and a compiler, taking them for constants, may read an entry anywhere in a
   function, before a loop in it that fixes the entry as well as after.

   The words are the ABI's own, 4 or 8 bytes: `word` (the size in bytes) and, as macros,
   lword (load a word), swordx (store a word, indexed), cmpwordi and cmplword (compare
   words, signed with an immediate, and unsigned). */
#ifdef __powerpc64__
        .equ    word, 8
        .macro  lword r, m
        ld      \r, \m
        .endm
        .macro  swordx s, a, b
        stdx    \s, \a, \b
        .endm
        .macro  cmpwordi a, i
        cmpdi   \a, \i
        .endm
        .macro  cmplword a, b
        cmpld   \a, \b
        .endm
#else
        .equ    word, 4
        .macro  lword r, m
        lwz     \r, \m
        .endm
        .macro  swordx s, a, b
        stwx    \s, \a, \b
        .endm
        .macro  cmpwordi a, i
        cmpwi   \a, \i
        .endm
        .macro  cmplword a, b
        cmplw   \a, \b
        .endm
#endif

/* The dynamic section's entries read here. */
        .equ    dt_rela, 7                      /* the relocation table's address */
        .equ    dt_relasz, 8                    /* its size in bytes */

/* relocate offset, dynamic, table, end, first, second: applies the relocations, with the
   load offset in `offset` and the dynamic section's run-time address in `dynamic`, which it
   moves; the other four registers it overwrites, and cr0. */
        .macro  relocate offset, dynamic, table, end, first, second
        li      \table, 0
        li      \end, 0
1:      lword   \first, 0(\dynamic)             /* tag */
        lword   \second, word(\dynamic)         /* value */
        addi    \dynamic, \dynamic, 2 * word
        cmpwordi \first, dt_rela
        bne     2f
        mr      \table, \second
2:      cmpwordi \first, dt_relasz
        bne     3f
        mr      \end, \second
3:      cmpwordi \first, 0
        bne     1b
        add     \table, \table, \offset         /* the table's run-time address */
        add     \end, \end, \table
        b       5f
4:      lword   \first, 0(\table)               /* r_offset */
        lword   \second, 2 * word(\table)       /* r_addend */
        add     \second, \second, \offset
        swordx  \second, \first, \offset
        addi    \table, \table, 3 * word
5:      cmplword \table, \end
        blt     4b
        .endm
