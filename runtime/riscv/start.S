/* Process entry on RISC-V, both widths: the kernel jumps here, and only assembly may call main. */

/* The kernel enters with sp 16-byte aligned, as both widths' ABIs have it at a call, and
   each call below sets the return address in ra: nothing here depends on the width. The
   linker may turn accesses near the global pointer into gp-relative ones, so gp is set
   first, without letting that relaxation rewrite its own setting. Nothing here reads argc,
   argv or the environment. */
        .text
        .globl  _start
        .type   _start, @function
_start:
        .option push
        .option norelax
        lla     gp, __global_pointer$
        .option pop
        li      fp, 0                   /* outermost frame, for debuggers */
        li      ra, 0
        call    runtime_start
        call    main
        call    runtime_exit            /* main's status is already in a0 */
        .size   _start, . - _start

        .section .note.GNU-stack, "", @progbits
