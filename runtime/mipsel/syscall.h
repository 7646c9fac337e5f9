// The system calls on mipsel: those of MIPS o32, whatever the byte order.
#pragma once

#include "../o32/syscall.h"
