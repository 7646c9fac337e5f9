/* Process entry on 32-bit PA-RISC: what C++ cannot do before runtime_entry (start.cpp)
   runs. */

/* The stack grows upward. The kernel enters with sp (r30) above what it placed for the
   process, and a callee writes below the sp it is called with: its caller's frame marker
   (the return address at sp - 20, the previous sp at sp - 4) and argument area (sp - 36
   down). So this stub first takes a frame of its own, at least the 64 bytes the ABI has as
   the smallest, with sp rounded up to the 64-byte alignment it wants at a call, and its
   previous-sp word 0 to end the chain of frames for debuggers. dp (r27) is set to the
   global data the linker placed, as the ABI has it at every call: the executable is
   position-dependent (see cmake/hppa.cmake), so its address is a constant. The bl sets the
   return address in rp (r2) and runs the instruction after it first. No .PROC or .CALLINFO
   here: from those the assembler would write an unwind entry. Nothing here reads argc,
   argv or the environment. */
        .text
        .align  4
        .globl  _start
        .type   _start, @function
_start:
        ldo     127(%r30), %r30
        depi    0, 31, 6, %r30
        stw     %r0, -4(%r30)
        copy    %r0, %r3                /* outermost frame, for debuggers */
        ldil    L%$global$, %r27
        ldo     R%$global$(%r27), %r27
        bl      runtime_entry, %r2
        nop
        .size   _start, . - _start

        .section .note.GNU-stack, "", @progbits
