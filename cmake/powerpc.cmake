# Cross build for powerpc (32-bit, big-endian): Debian's g++-powerpc-linux-gnu, and qemu-ppc
# for the tests, whose default CPU (the 750) is of the baseline the compiler writes for. g++
# writes code for the secure PLT and GOT layout by default, which keeps code out of writable
# memory; clang++ must be told, or the linker gives the executable the old layout and its
# GOT is executable.
set(QUORVANE_ARCH powerpc)
set(QUORVANE_RUNTIME powerpc power generic)
set(CMAKE_SYSTEM_PROCESSOR powerpc)
set(triple powerpc-linux-gnu)
set(emulator qemu-ppc)
set(arch_flags -msecure-plt)
include(${CMAKE_CURRENT_LIST_DIR}/cross.cmake)
