/* Process entry on MIPS n32 (mipsn32, mipsn32el): its words and global pointer, for the MIPS entry stub. */

/* n32 has n64's 64-bit registers and way to the GOT, but 4-byte pointers: its GOT entries
   and its dynamic section's fields are 4-byte words, as o32's are, and so are the sums of
   addresses, which stay sign-extended 32-bit values in the registers. */
#include "../mipsabi/word32.S"
#include "../mipsabi/newabi.S"
#include "../mipsabi/start.S"
