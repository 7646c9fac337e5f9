# Cross build for mipsn32el (n32, little-endian): Debian's g++-mips64el-linux-gnuabi64 told
# to target n32, which also has it link as n32, and qemu-mipsn32el for the tests.
set(QUORVANE_ARCH mipsn32el)
set(QUORVANE_RUNTIME n32 newabi word32 mipsabi)
set(CMAKE_SYSTEM_PROCESSOR mips64)
set(triple mips64el-linux-gnuabi64)
set(emulator qemu-mipsn32el)
set(arch_flags -mabi=n32)
# Debian's cross g++ brings C and C++ libraries for n64 only, and this program links none:
# CMake's checks of the compiler make a static library, not an executable that needs them.
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
include(${CMAKE_CURRENT_LIST_DIR}/cross.cmake)
