# Cross build for sh4eb, the SH-4 big-endian: Debian's g++-sh4-linux-gnu told -mb, and
# qemu-sh4eb for the tests, on the same SH-4 (the SH7750R) as sh4. For the link the driver's
# -mb names an emulation, shelf_linux, that this binutils' ld lacks: the linker is told the
# one it has for Linux, shlelf_linux, with -EB. Debian's sh4 C library is little-endian, so
# CMake's checks build no program. No clang build: LLVM has no SuperH.
set(QUORVANE_ARCH sh4eb)
set(QUORVANE_PROCESSOR sh4eb)
set(QUORVANE_TRIPLE sh4-linux-gnu)
set(QUORVANE_COMPILERS g++)
set(QUORVANE_MACROS __sh__ __SH4__ __BIG_ENDIAN__)
set(QUORVANE_ARCH_FLAGS -mb)
set(QUORVANE_NO_LIBC ON)
# The g++ driver ignores -static-pie, as for sh4.
set(QUORVANE_LINK_FLAGS "-Wl,-pie -Wl,-m,shlelf_linux -Wl,-EB")
set(QUORVANE_RUNTIME sh4 generic)
set(QUORVANE_EMULATOR qemu-sh4eb)
set(QUORVANE_EMULATOR_ARGS -cpu sh7750r)
set(QUORVANE_DEB_ARCH sh4eb)
# Debian 12's lintian has no pattern for a big-endian SuperH ELF file: it takes this one for
# another architecture's.
set(QUORVANE_LINTIAN binary-from-other-architecture)
set(QUORVANE_RPM_ARCH -)
set(QUORVANE_PLATFORM -)
set(QUORVANE_ELF_MACHINE "Renesas / SuperH SH")
set(QUORVANE_ELF_CLASS ELF32)
set(QUORVANE_ELF_DATA big)
set(QUORVANE_ELF_FLAGS -)
include(${CMAKE_CURRENT_LIST_DIR}/cross.cmake)
