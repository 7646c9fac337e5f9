# Cross build for mips (o32, big-endian): Debian's g++-mips-linux-gnu, and qemu-mips for the
# tests.
set(QUORVANE_ARCH mips)
set(CMAKE_SYSTEM_PROCESSOR mips)
set(triple mips-linux-gnu)
set(emulator qemu-mips)
include(${CMAKE_CURRENT_LIST_DIR}/cross.cmake)
