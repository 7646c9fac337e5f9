// The system calls on powerpc: PowerPC's numbers, instruction and convention.
#pragma once

#include "../power/syscall.h"
