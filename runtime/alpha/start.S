/* Process entry on alpha: what C++ cannot do before runtime_entry (start.cpp) runs. */

/* The kernel enters with $sp at argc and sets no global pointer. Code reaches its data
   relative to $gp, so $gp is set first, from this code's own address (found with a branch
   that only sets the register) plus the link-time distance to the GP (ldgp's gpdisp pair):
   nothing is relocated and no register the kernel sets is trusted. One GP serves the whole
   program, so the call enters runtime_entry past its own GP setup (!samegp) and needs no
   procedure value in $27. The ABI wants $sp 16-byte aligned at a call. No .ent or .frame
   here: from those the assembler would write an unwind table. Nothing here reads argc,
   argv or the environment. */
        .text
        .globl  _start
        .type   _start, @function
_start:
        br      $gp, 1f
1:      ldgp    $gp, 0($gp)
        bic     $sp, 15, $sp
        mov     0, $fp                  /* outermost frame, for debuggers */
        bsr     $26, runtime_entry      !samegp
        .size   _start, . - _start

        .section .note.GNU-stack, "", @progbits
