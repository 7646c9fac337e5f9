/* Process entry on i386: the kernel jumps here, and only assembly may call main. */

/* The kernel enters with esp at argc, aligned to no more than the ABI asks of a call:
   each call must find esp 16-byte aligned, so it is aligned here once and kept so.
   runtime_exit takes main's status on the stack, in the word the call finds at esp, with
   padding above it to keep the alignment. Nothing here reads argc, argv or the
   environment. */
        .text
        .globl  _start
        .type   _start, @function
_start:
        xor     %ebp, %ebp              /* outermost frame, for debuggers */
        and     $-16, %esp
        call    runtime_start
        call    main
        sub     $12, %esp
        push    %eax
        call    runtime_exit
        .size   _start, . - _start

        .section .note.GNU-stack, "", @progbits
