/* Process entry on MIPS n64 (mips64, mips64el): its words and global pointer, for the MIPS entry stub. */
#include "../mipsabi/word64.S"
#include "../mipsabi/newabi.S"
#include "../mipsabi/start.S"
