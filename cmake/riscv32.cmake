# Cross build for riscv32, which Debian has no port, cross g++ nor C library for: clang++
# alone, linked and stripped by riscv64's binutils (g++-riscv64-linux-gnu's), which take
# 32-bit RISC-V objects too, and qemu-riscv32 for the tests. RV32GC with the double-float
# ABI (ilp32d): the 32-bit counterpart of Debian's riscv64 (RV64GC, lp64d), and what
# qemu-riscv32's default CPU runs.
set(QUORVANE_ARCH riscv32)
set(QUORVANE_PROCESSOR riscv32)
set(QUORVANE_TRIPLE riscv32-linux-gnu)
set(QUORVANE_COMPILERS clang++)
set(QUORVANE_MACROS __riscv __riscv_xlen=32 __riscv_float_abi_double)
set(QUORVANE_ARCH_FLAGS "-march=rv32gc -mabi=ilp32d")
# Linked and stripped by riscv64's binutils: clang would look for riscv32-linux-gnu-ld,
# which no package has, and fall back to the host's ld.
set(QUORVANE_BINUTILS riscv64-linux-gnu)
# With no C library, CMake's check that the compiler works builds a library, not a program.
set(QUORVANE_NO_LIBC ON)
set(QUORVANE_RUNTIME riscv generic)
set(QUORVANE_EMULATOR qemu-riscv32)
set(QUORVANE_DEB_ARCH -)
set(QUORVANE_RPM_ARCH -)
set(QUORVANE_PLATFORM -)
set(QUORVANE_ELF_MACHINE RISC-V)
set(QUORVANE_ELF_CLASS ELF32)
set(QUORVANE_ELF_DATA little)
# Built for RV32GC with the double-float ABI, not the soft-float ilp32.
set(QUORVANE_ELF_FLAGS "RVC, double-float ABI$")
include(${CMAKE_CURRENT_LIST_DIR}/cross.cmake)
