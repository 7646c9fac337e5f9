// The system calls on mips64: those of MIPS n64, whatever the byte order.
#pragma once

#include "../n64/syscall.h"
