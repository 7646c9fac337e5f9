// The system calls on sparc: SPARC's numbers, trap and convention, its 32-bit ABI's half.
#pragma once

#include "../sparcs/syscall.h"
