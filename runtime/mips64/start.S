/* Process entry on mips64: that of MIPS n64, whatever the byte order. */
#include "../n64/start.S"
