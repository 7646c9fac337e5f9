// The system calls on mipsel: o32's numbers, and the MIPS instruction and convention.
#pragma once

#include "numbers.h"
#include "../mips/syscall.h"
