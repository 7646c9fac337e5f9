/* The global pointer and the GOT as MIPS o32 reaches them, for the MIPS entry stub. */

/* A caller leaves 16 bytes below its callee's frame for the callee's argument registers.
   $gp for the code at a label is set by three instructions that must start at that label,
   whose address is in $ra (.cpload's way, from $ra); the GOT entry of a symbol is reached
   by its %got displacement from $gp. */
        .equ    args_area, 16
        .macro  gp_at here
        lui     $gp, %hi(_gp_disp)
        addiu   $gp, $gp, %lo(_gp_disp)
        addu    $gp, $gp, $ra
        .endm
        .macro  got_address r, symbol
        lw      \r, %got(\symbol)($gp)
        .endm
