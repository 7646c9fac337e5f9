# Cross build for riscv64 with Debian's cross toolchain (g++-riscv64-linux-gnu); the tests
# start the command under qemu-user (qemu-riscv64). With CMAKE_CXX_COMPILER=clang++, clang
# targets riscv64 and links with the same cross binutils.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR riscv64)
set(triple riscv64-linux-gnu)

if(NOT CMAKE_CXX_COMPILER)
  set(CMAKE_CXX_COMPILER ${triple}-g++)
endif()
set(CMAKE_ASM_COMPILER ${CMAKE_CXX_COMPILER})
# Used by clang only; g++ already targets ${triple}.
set(CMAKE_CXX_COMPILER_TARGET ${triple})
set(CMAKE_ASM_COMPILER_TARGET ${triple})
# The cross binutils, whichever compiler drives them.
find_program(CMAKE_STRIP ${triple}-strip)
find_program(CMAKE_CROSSCOMPILING_EMULATOR qemu-riscv64)

set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
