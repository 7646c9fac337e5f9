// The system calls on MIPS o32: its numbers, and the MIPS instruction and convention.
#pragma once

#include "../mipsabi/syscall.h"
#include "numbers.h"
