// The system calls on armhf: those of 32-bit arm, whatever the float ABI.
#pragma once

#include "../arm/syscall.h"
