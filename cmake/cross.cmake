# What the cross toolchain files share. Each sets QUORVANE_ARCH (Debian's name),
# CMAKE_SYSTEM_PROCESSOR, the GNU triple of Debian's cross toolchain, qemu-user's emulator
# for the tests and, where the architecture needs them, the emulator's arguments and flags
# for either compiler (arch_flags) and for the link (link_flags). With
# CMAKE_CXX_COMPILER=clang++, clang targets the triple and links with the same cross binutils.
set(CMAKE_SYSTEM_NAME Linux)

if(NOT CMAKE_CXX_COMPILER)
  set(CMAKE_CXX_COMPILER ${triple}-g++)
endif()
set(CMAKE_ASM_COMPILER ${CMAKE_CXX_COMPILER})
# Used by clang only; the cross g++ targets the triple already.
set(CMAKE_CXX_COMPILER_TARGET ${triple})
set(CMAKE_ASM_COMPILER_TARGET ${triple})
if(DEFINED arch_flags)
  set(CMAKE_CXX_FLAGS_INIT "${arch_flags}")
  set(CMAKE_ASM_FLAGS_INIT "${arch_flags}")
endif()
if(DEFINED link_flags)
  set(CMAKE_EXE_LINKER_FLAGS_INIT "${link_flags}")
endif()
# The cross binutils, whichever compiler drives them.
find_program(CMAKE_STRIP ${triple}-strip)
find_program(QUORVANE_QEMU ${emulator})
if(QUORVANE_QEMU)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${QUORVANE_QEMU} ${emulator_args}
    CACHE STRING "Emulator, with its arguments, that runs the command in the tests")
endif()

set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
