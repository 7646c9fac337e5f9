/* Process entry on armhf: that of 32-bit arm, whatever the float ABI. */
#include "../arm/start.S"
