/* The 64-bit SPARC ABI's least frame, for the SPARC entry stub: a register window's save
   area of 16 doublewords, and 6 more for a callee's register arguments: 176 bytes, a
   multiple of the 16 the stack is aligned to. */
        .equ    frame, 176
