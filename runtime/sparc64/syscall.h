// The system calls on sparc64: SPARC's numbers, trap and convention, its 64-bit ABI's half.
#pragma once

#include "../sparcs/syscall.h"
