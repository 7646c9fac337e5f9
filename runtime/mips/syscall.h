// The system calls on mips: those of MIPS o32, whatever the byte order.
#pragma once

#include "../o32/syscall.h"
