/* Process entry on mipsn32el: that of MIPS n32, whatever the byte order. */
#include "../n32/start.S"
