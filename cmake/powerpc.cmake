# Cross build for powerpc (32-bit, big-endian): Debian's g++-powerpc-linux-gnu, and qemu-ppc
# for the tests, whose default CPU (the 750) is of the baseline the compiler writes for. g++
# writes code for the secure PLT and GOT layout by default, which keeps code out of writable
# memory; clang++ must be told, or the linker gives the executable the old layout and its
# GOT is executable.
set(QUORVANE_ARCH powerpc)
set(QUORVANE_PROCESSOR powerpc)
set(QUORVANE_TRIPLE powerpc-linux-gnu)
set(QUORVANE_MACROS __powerpc__ !__powerpc64__)
set(QUORVANE_ARCH_FLAGS -msecure-plt)
set(QUORVANE_RUNTIME powerpc power generic)
set(QUORVANE_EMULATOR qemu-ppc)
set(QUORVANE_DEB_ARCH powerpc)
set(QUORVANE_DEBIAN ports)
set(QUORVANE_RPM_ARCH ppc)
set(QUORVANE_PLATFORM -)
set(QUORVANE_ELF_MACHINE PowerPC)
set(QUORVANE_ELF_CLASS ELF32)
set(QUORVANE_ELF_DATA big)
set(QUORVANE_ELF_FLAGS -)
set(QUORVANE_RELATIVE R_PPC_RELATIVE)
include(${CMAKE_CURRENT_LIST_DIR}/cross.cmake)
