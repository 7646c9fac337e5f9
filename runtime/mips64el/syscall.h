// The system calls on mips64el: n64's numbers, and the MIPS instruction and convention.
#pragma once

#include "../mips/syscall.h"
#include "numbers.h"
