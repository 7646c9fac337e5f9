/* Process entry on mipsel: that of MIPS o32, whatever the byte order. */
#include "../o32/start.S"
