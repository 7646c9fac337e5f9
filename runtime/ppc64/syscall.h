// The system calls on ppc64: PowerPC's numbers, instruction and convention.
#pragma once

#include "../power/syscall.h"
