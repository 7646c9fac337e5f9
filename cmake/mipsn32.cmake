# Cross build for mipsn32 (n32, big-endian): Debian's g++-mips64-linux-gnuabi64 told to
# target n32, which also has it link as n32, and qemu-mipsn32 for the tests.
set(QUORVANE_ARCH mipsn32)
set(QUORVANE_RUNTIME n32 newabi word32 mipsabi)
set(CMAKE_SYSTEM_PROCESSOR mips64)
set(triple mips64-linux-gnuabi64)
set(emulator qemu-mipsn32)
set(arch_flags -mabi=n32)
# Debian's cross g++ brings C and C++ libraries for n64 only, and this program links none:
# CMake's checks of the compiler make a static library, not an executable that needs them.
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
include(${CMAKE_CURRENT_LIST_DIR}/cross.cmake)
