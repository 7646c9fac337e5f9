/* Process entry on mips64el: that of MIPS n64, whatever the byte order. */
#include "../n64/start.S"
