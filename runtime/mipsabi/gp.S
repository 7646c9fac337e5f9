/* The global pointer and the GOT as each MIPS ABI reaches them, for the entry stub: gp_at
   sets $gp for the code at a label, whose address is in $ra, and got_address loads a
   symbol's GOT entry. Comes after words.S, whose macros it uses. _MIPS_SIM is the ABI's
   _ABIO32, _ABIN32 or _ABI64, and the compiler defines only that one: on n32 and n64 an
   undefined _ABIO32 counts as 0 below, which neither is. */
#if _MIPS_SIM == _ABIO32
/* o32: a caller leaves 16 bytes below its callee's frame for the callee's argument
   registers. $gp is set by three instructions that must start at the label (.cpload's way,
   from $ra); the GOT entry of a symbol is reached by its %got displacement from $gp. */
        .equ    args_area, 16
        .macro  gp_at here
        lui     $gp, %hi(_gp_disp)
        addiu   $gp, $gp, %lo(_gp_disp)
        addu    $gp, $gp, $ra
        .endm
        .macro  got_address r, symbol
        lw      \r, %got(\symbol)($gp)
        .endm
#else
/* n32 and n64: no argument save area. $gp is the label's distance from it, added in the
   ABI's word size (.cpsetup's way, from $ra); the GOT entry of a symbol is reached by its
   displacement from $gp. */
        .equ    args_area, 0
        .macro  gp_at here
        lui     $gp, %hi(%neg(%gp_rel(\here)))
        addw    $gp, $gp, $ra
        addiw   $gp, $gp, %lo(%neg(%gp_rel(\here)))
        .endm
        .macro  got_address r, symbol
        lword   \r, %got_disp(\symbol)($gp)
        .endm
#endif
