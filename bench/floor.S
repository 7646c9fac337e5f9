/* The floor for a run: no C library, only the line written and the process ended. */
        .text
        .globl  _start
        .type   _start, @function
_start:
        mov     $1, %eax                /* write(1, line, 37) */
        mov     $1, %edi
        lea     line(%rip), %rsi
        mov     $37, %edx
        syscall
        mov     $231, %eax              /* exit_group(0) */
        xor     %edi, %edi
        syscall
        .size   _start, . - _start

        .section .rodata
line:   .ascii  "Hello, world! This is a placeholder.\n"

        .section .note.GNU-stack, "", @progbits
