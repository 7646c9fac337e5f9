/* Process entry on i386: the kernel jumps here, and only assembly may call main. */

/* The kernel enters with esp at argc, and the ABI promises it no alignment; each call must
   find esp 16-byte aligned, so it is aligned here once and kept so. runtime_exit takes
   main's status as its one argument on the stack, pushed last, with 12 bytes of padding
   above it to keep the alignment. Nothing here reads argc, argv or the environment. */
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
