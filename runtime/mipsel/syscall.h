// The system calls on mipsel: o32's numbers, and the MIPS instruction and convention.
#pragma once

#include "../mips/syscall.h"
#include "numbers.h"
