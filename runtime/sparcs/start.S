/* Process entry on SPARC, both ABIs: what C++ cannot do before runtime_entry (start.cpp)
   runs. */

/* Each function's register window is saved, when the hardware needs it for a deeper call,
   into the 16 words at its %sp (plus 2047 on the 64-bit ABI, whose stack pointer is biased
   by that much); a callee may also keep its register arguments in its caller's frame above
   them. The kernel enters with %sp aligned as the ABI has it at a call and a save area
   above it, then argc: no room for the arguments, so the stub lowers %sp by a whole least
   frame of its own before the call. %fp and %i7 are cleared so that a debugger finds no
   frame and no return address beyond this one. The call's delay slot is a nop. Nothing
   here reads argc, argv or the environment. */

/* `frame`: the least frame a function may be called with, a multiple of the stack's
   alignment. */
#ifdef __arch64__
/* 64-bit: a register window's save area of 16 doublewords, and 6 more for a callee's
   register arguments: 176 bytes, a multiple of the 16 the stack is aligned to. */
        .equ    frame, 176
#else
/* 32-bit: a register window's save area of 16 words, the word for a hidden struct-return
   address, and 6 more for a callee's register arguments: 92 bytes, rounded up to the 8 the
   stack is aligned to. */
        .equ    frame, 96
#endif

        .text
        .globl  _start
        .type   _start, #function
_start:
        mov     %g0, %fp
        mov     %g0, %i7
        add     %sp, -frame, %sp
        call    runtime_entry
        nop
        .size   _start, . - _start

        .section .note.GNU-stack, "", @progbits
