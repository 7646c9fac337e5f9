# Cross build for riscv32, which Debian has no port, cross g++ nor C library for: clang++
# alone, linked and stripped by riscv64's binutils (g++-riscv64-linux-gnu's), which take
# 32-bit RISC-V objects too, and qemu-riscv32 for the tests. RV32GC with the double-float
# ABI (ilp32d): the 32-bit counterpart of Debian's riscv64 (RV64GC, lp64d), and what
# qemu-riscv32's default CPU runs.
set(QUORVANE_ARCH riscv32)
set(QUORVANE_RUNTIME riscv generic)
set(CMAKE_SYSTEM_PROCESSOR riscv32)
set(triple riscv32-linux-gnu)
set(emulator qemu-riscv32)
if(NOT CMAKE_CXX_COMPILER)
  set(CMAKE_CXX_COMPILER clang++)
endif()
set(arch_flags "-march=rv32gc -mabi=ilp32d")
# Named here, as clang would look for riscv32-linux-gnu-ld, which no package has, and fall
# back to the host's ld; and cross.cmake's search for the triple's strip is skipped once this
# one is found.
find_program(CMAKE_LINKER riscv64-linux-gnu-ld)
find_program(CMAKE_STRIP riscv64-linux-gnu-strip)
set(link_flags --ld-path=${CMAKE_LINKER})
# With no C library, CMake's check that the compiler works builds a library, not a program.
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
include(${CMAKE_CURRENT_LIST_DIR}/cross.cmake)
