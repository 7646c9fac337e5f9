// The system calls on ppc64el: PowerPC's numbers, instruction and convention.
#pragma once

#include "../power/syscall.h"
