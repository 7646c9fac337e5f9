# Cross build for mips (o32, big-endian): Debian's g++-mips-linux-gnu, and qemu-mips for the
# tests.
set(QUORVANE_ARCH mips)
set(QUORVANE_RUNTIME o32 word32 mipsabi)
set(CMAKE_SYSTEM_PROCESSOR mips)
set(triple mips-linux-gnu)
set(emulator qemu-mips)
include(${CMAKE_CURRENT_LIST_DIR}/cross.cmake)
