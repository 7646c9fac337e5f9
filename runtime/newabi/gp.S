/* The global pointer and the GOT as MIPS's newer ABIs (n32, n64) reach them, for the entry stub. */

/* No argument save area. $gp for the code at a label, whose address is in $ra, is that
   label's distance from it, added in the ABI's word size (.cpsetup's way, from $ra); the
   GOT entry of a symbol is reached by its displacement from $gp. Comes after the ABI's
   words (words.S), which it uses. */
        .equ    args_area, 0
        .macro  gp_at here
        lui     $gp, %hi(%neg(%gp_rel(\here)))
        addw    $gp, $gp, $ra
        addiw   $gp, $gp, %lo(%neg(%gp_rel(\here)))
        .endm
        .macro  got_address r, symbol
        lword   \r, %got_disp(\symbol)($gp)
        .endm
