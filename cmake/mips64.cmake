# Cross build for mips64 (n64, big-endian): Debian's g++-mips64-linux-gnuabi64, and
# qemu-mips64 for the tests.
set(QUORVANE_ARCH mips64)
set(QUORVANE_RUNTIME n64 newabi word64 mipsabi)
set(CMAKE_SYSTEM_PROCESSOR mips64)
set(triple mips64-linux-gnuabi64)
set(emulator qemu-mips64)
include(${CMAKE_CURRENT_LIST_DIR}/cross.cmake)
