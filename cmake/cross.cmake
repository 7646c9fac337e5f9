# What the cross toolchain files share: Debian's cross toolchain for the triple, and qemu-user's
# emulator to start the command under in the tests. With CMAKE_CXX_COMPILER=clang++, clang
# targets the triple and links with the same cross binutils.
set(CMAKE_SYSTEM_NAME Linux)

if(NOT CMAKE_CXX_COMPILER)
  set(CMAKE_CXX_COMPILER ${triple}-g++)
endif()
set(CMAKE_ASM_COMPILER ${CMAKE_CXX_COMPILER})
# Used by clang only; the cross g++ targets the triple already.
set(CMAKE_CXX_COMPILER_TARGET ${triple})
set(CMAKE_ASM_COMPILER_TARGET ${triple})
# The cross binutils, whichever compiler drives them.
find_program(CMAKE_STRIP ${triple}-strip)
find_program(CMAKE_CROSSCOMPILING_EMULATOR ${emulator})

set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
