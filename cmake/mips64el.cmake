# Cross build for mips64el (n64): Debian's g++-mips64el-linux-gnuabi64, and qemu-mips64el for
# the tests.
set(QUORVANE_ARCH mips64el)
set(QUORVANE_RUNTIME n64 newabi word64 mipsabi)
set(CMAKE_SYSTEM_PROCESSOR mips64)
set(triple mips64el-linux-gnuabi64)
set(emulator qemu-mips64el)
include(${CMAKE_CURRENT_LIST_DIR}/cross.cmake)
