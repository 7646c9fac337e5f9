/* Process entry on MIPS, o32, n32 and n64 alike: what C++ cannot do before runtime_entry
   (start.cpp) runs. */

/* For the ABI compiled for: words.S gives `word` (the size in bytes of its GOT entries and
   dynamic section fields) and, as macros, what its words are reached by: lword and sword,
   addw, subw and addiw, and words (a count of words in bytes); gp.S gives `args_area` (what
   a caller leaves below a callee's frame) and, as macros, gp_at and got_address, the way to
   its global pointer and GOT.

   Position-independent MIPS code reaches its data and functions through the GOT, and a
   loader moves every address in it by the load offset without any relocation record that
   names the entries. No loader runs for this program, so the stub does that itself before
   anything reads the GOT: the local entries, then the global ones that hold an address.
   This stays in assembly: compiled code reaches even the functions it calls through the
   GOT, and takes the GOT for a constant, so a compiler is free to read an entry anywhere
   in a function, before a loop in it that fixes the entry as well as after. The kernel
   enters with $sp at argc and sets neither $gp nor $t9; the call is made through $t9, as
   PIC code expects, with $gp for this executable. Nothing here reads argc, argv or the
   environment. */
#include "words.S"
#include "gp.S"

/* pick d, s, c: d = s where c is 0, else d as it was. Release 6 removed movz; there it is
   two selects and an or, in $12 and $13, which nothing else here holds. */
        .macro  pick d, s, c
#if __mips_isa_rev >= 6
        seleqz  $12, \s, \c
        selnez  $13, \d, \c
        or      \d, $12, $13
#else
        movz    \d, \s, \c
#endif
        .endm

/* The dynamic section's entries read here. */
        .equ    dt_pltgot, 3                    /* the GOT's address */
        .equ    dt_mips_local_gotno, 0x7000000a /* entries before the global ones */
        .equ    dt_mips_symtabno, 0x70000011    /* dynamic symbols */
        .equ    dt_mips_gotsym, 0x70000013      /* the first symbol with a global entry */

        .text
        .globl  __start
        .type   __start, @function
        .set    noreorder
__start:
        bal     1f                      /* $ra = the run-time address of 1 */
        nop
1:      gp_at   1b
        .set    reorder

        /* The load offset: where __start is (two instructions before 1), less where the
           GOT, as linked, says it is. */
        got_address $v0, __start
        subw    $s1, $ra, $v0
        addiw   $s1, $s1, -8
        beqz    $s1, 6f

        /* The GOT and its entry counts, from the dynamic section. */
        got_address $a0, _DYNAMIC
        addw    $a0, $a0, $s1
        move    $a1, $zero
        move    $a2, $zero
        move    $a3, $zero
        move    $v1, $zero
2:      lword   $t8, 0($a0)             /* tag */
        lword   $t9, word($a0)          /* value */
        addiw   $a0, $a0, 2 * word
        beqz    $t8, 3f
        li      $v0, dt_pltgot
        xor     $v0, $v0, $t8
        pick    $a1, $t9, $v0
        li      $v0, dt_mips_local_gotno
        xor     $v0, $v0, $t8
        pick    $a2, $t9, $v0
        li      $v0, dt_mips_gotsym
        xor     $v0, $v0, $t8
        pick    $a3, $t9, $v0
        li      $v0, dt_mips_symtabno
        xor     $v0, $v0, $t8
        pick    $v1, $t9, $v0
        b       2b
3:      addw    $a1, $a1, $s1           /* the GOT's run-time address */

        /* Local entries: entry 0 is the lazy resolver's, and entry 1 GNU's module pointer
           when its top bit is set; every other one up to LOCAL_GOTNO holds an address. */
        lword   $t8, word($a1)
        slt     $t8, $t8, $zero
        addiw   $t8, $t8, 1
        words   $t8, $t8
        addw    $t8, $a1, $t8
        words   $t9, $a2
        addw    $t9, $a1, $t9
        b       4f
41:     lword   $v0, 0($t8)
        addw    $v0, $v0, $s1
        sword   $v0, 0($t8)
        addiw   $t8, $t8, word
4:      bltu    $t8, $t9, 41b

        /* Global entries, one per dynamic symbol from GOTSYM on: each holds its symbol's
           address, or 0 for an undefined weak one, which stays 0. */
        subw    $v1, $v1, $a3
        words   $v1, $v1
        addw    $v1, $t9, $v1
        b       5f
51:     lword   $v0, 0($t9)
        beqz    $v0, 52f
        addw    $v0, $v0, $s1
        sword   $v0, 0($t9)
52:     addiw   $t9, $t9, word
5:      bltu    $t9, $v1, 51b

        /* The stack is 16-byte aligned, less the argument save area o32 gives a callee. */
6:      li      $v0, -16
        and     $sp, $sp, $v0
        addiw   $sp, $sp, -args_area
        move    $fp, $zero              /* outermost frame, for debuggers */
        lword   $t9, %call16(runtime_entry)($gp)
        jalr    $t9
        .size   __start, . - __start

        .section .note.GNU-stack, "", @progbits
