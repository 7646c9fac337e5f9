// The system calls on riscv32: those of RISC-V, whatever the register width.
#pragma once

#include "../riscv/syscall.h"
