/* Process entry on mipsel: o32's words and global pointer, for the MIPS entry stub. */

/* o32: 4-byte words, and a caller leaves 16 bytes below its callee's frame for the
   callee's argument registers. $gp for the code at a label is set by three instructions
   that must start at that label, whose address is in $ra (.cpload's way, from $ra). */
        .equ    word, 4
        .equ    args_area, 16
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
        .macro  gp_at here
        lui     $gp, %hi(_gp_disp)
        addiu   $gp, $gp, %lo(_gp_disp)
        addu    $gp, $gp, $ra
        .endm
        .macro  got_address r, symbol
        lw      \r, %got(\symbol)($gp)
        .endm

#include "../mips/start.S"
