/* Process entry on mips64el: n64's words and global pointer, for the MIPS entry stub. */

/* n64: 8-byte words, and no argument save area. $gp for the code at a label, whose address
   is in $ra, is that label's distance from it, added (.cpsetup's way, from $ra). */
        .equ    word, 8
        .equ    args_area, 0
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
        .macro  gp_at here
        lui     $gp, %hi(%neg(%gp_rel(\here)))
        daddu   $gp, $gp, $ra
        daddiu  $gp, $gp, %lo(%neg(%gp_rel(\here)))
        .endm
        .macro  got_address r, symbol
        ld      \r, %got_disp(\symbol)($gp)
        .endm

#include "../mips/start.S"
