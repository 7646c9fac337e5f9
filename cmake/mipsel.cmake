# Cross build for mipsel (o32): Debian's g++-mipsel-linux-gnu, and qemu-mipsel for the tests.
set(QUORVANE_ARCH mipsel)
set(QUORVANE_RUNTIME o32 word32 mipsabi)
set(CMAKE_SYSTEM_PROCESSOR mips)
set(triple mipsel-linux-gnu)
set(emulator qemu-mipsel)
include(${CMAKE_CURRENT_LIST_DIR}/cross.cmake)
