/* Process entry on x86-64: the kernel jumps here, and only assembly may call main. */

/* The kernel enters with the stack 16-byte aligned and no return address on it, so each
   call below finds the stack exactly as the ABI has it at a function's entry. Nothing
   here reads argc, argv or the environment. */
        .text
        .globl  _start
        .type   _start, @function
_start:
        xor     %ebp, %ebp              /* outermost frame, for debuggers */
        call    runtime_start
        call    main
        mov     %eax, %edi
        call    runtime_exit
        .size   _start, . - _start

        .section .note.GNU-stack, "", @progbits
