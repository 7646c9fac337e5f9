/* Process entry on x86-64: what C++ cannot do before runtime_entry (start.cpp) runs. */

/* The kernel enters with the stack 16-byte aligned and no return address on it, so the
   call below finds the stack exactly as the ABI has it at a function's entry. Nothing
   here reads argc, argv or the environment. */
        .text
        .globl  _start
        .type   _start, @function
_start:
        xor     %ebp, %ebp              /* outermost frame, for debuggers */
        call    runtime_entry
        .size   _start, . - _start

        .section .note.GNU-stack, "", @progbits
