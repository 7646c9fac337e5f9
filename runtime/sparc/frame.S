/* The 32-bit SPARC ABI's least frame, for the SPARC entry stub: a register window's save
   area of 16 words, the word for a hidden struct-return address, and 6 more for a callee's
   register arguments: 92 bytes, rounded up to the 8 the stack is aligned to. */
        .equ    frame, 96
