// The system calls on mipsn32: those of MIPS n32, whatever the byte order.
#pragma once

#include "../n32/syscall.h"
