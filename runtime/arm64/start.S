/* Process entry on arm64: the kernel jumps here, and only assembly may call main. */

/* The kernel enters with sp 16-byte aligned, as the ABI has it at a call, and each bl below
   sets the return address in x30. Nothing here reads argc, argv or the environment. */
        .text
        .globl  _start
        .type   _start, %function
_start:
        mov     x29, #0                 /* outermost frame, for debuggers */
        mov     x30, #0
        bl      runtime_start
        bl      main
        bl      runtime_exit            /* main's status is already in w0 */
        .size   _start, . - _start

        .section .note.GNU-stack, "", %progbits
