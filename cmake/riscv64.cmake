# Cross build for riscv64: Debian's g++-riscv64-linux-gnu, and qemu-riscv64 for the tests.
set(QUORVANE_ARCH riscv64)
set(QUORVANE_RUNTIME riscv generic)
set(CMAKE_SYSTEM_PROCESSOR riscv64)
set(triple riscv64-linux-gnu)
set(emulator qemu-riscv64)
include(${CMAKE_CURRENT_LIST_DIR}/cross.cmake)
