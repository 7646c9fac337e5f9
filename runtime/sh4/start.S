/* Process entry on sh4: the kernel jumps here, and only assembly may call main. */

/* The kernel enters with r15 at argc, 4-byte aligned as the ABI has it at a call. A bsr
   reaches only 4 KiB, and the assembler will not guess that its target is near, so each
   call is a bsrf: its target, taken relative to the address just past its delay slot, is
   read from a word after the code. bsrf sets the return address in pr, and the instruction
   after it (its delay slot) runs before the branch: there the frame pointer r14 is cleared,
   for debuggers, and main's status is moved from r0 into r4, runtime_exit's argument. Each
   function that reaches data through the GOT sets its own r12 from its own address, so
   none is set here. Nothing here reads argc, argv or the environment. */
        .text
        .globl  _start
        .type   _start, @function
_start:
        mov.l   1f, r1
        bsrf    r1
        mov     #0, r14
2:      mov.l   3f, r1
        bsrf    r1
        nop
4:      mov.l   5f, r1
        bsrf    r1
        mov     r0, r4
6:
        .balign 4
1:      .long   runtime_start - 2b
3:      .long   main - 4b
5:      .long   runtime_exit - 6b
        .size   _start, . - _start

        .section .note.GNU-stack, "", @progbits
