// The system calls on MIPS n32: its numbers, and the MIPS instruction and convention.
#pragma once

#include "../mipsabi/syscall.h"
#include "numbers.h"
