/* Process entry on riscv64: that of RISC-V, whatever the register width. */
#include "../riscv/start.S"
