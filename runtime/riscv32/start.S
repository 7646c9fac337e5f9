/* Process entry on riscv32: that of RISC-V, whatever the register width. */
#include "../riscv/start.S"
