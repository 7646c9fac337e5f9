# Cross build for sh4: Debian's g++-sh4-linux-gnu, and qemu-sh4 for the tests. Debian's sh4
# runs on the SH-4, little-endian with its FPU, g++'s default; qemu-sh4's default CPU is an
# SH-4A, which runs instructions the SH-4 lacks, so the tests run on an SH-4 (the SH7750R).
set(QUORVANE_ARCH sh4)
set(QUORVANE_PROCESSOR sh4)
set(QUORVANE_TRIPLE sh4-linux-gnu)
set(QUORVANE_COMPILERS g++)
set(QUORVANE_MACROS __sh__ __SH4__ __LITTLE_ENDIAN__)
# The g++ driver ignores -static-pie and links a position-dependent executable, so the
# linker is told directly.
set(QUORVANE_LINK_FLAGS -Wl,-pie)
set(QUORVANE_RUNTIME sh4 generic)
set(QUORVANE_EMULATOR qemu-sh4)
set(QUORVANE_EMULATOR_ARGS -cpu sh7750r)
set(QUORVANE_DEB_ARCH sh4)
set(QUORVANE_DEBIAN ports)
set(QUORVANE_RPM_ARCH sh4)
set(QUORVANE_PLATFORM -)
set(QUORVANE_ELF_MACHINE "Renesas / SuperH SH")
set(QUORVANE_ELF_CLASS ELF32)
set(QUORVANE_ELF_DATA little)
set(QUORVANE_ELF_FLAGS -)
include(${CMAKE_CURRENT_LIST_DIR}/cross.cmake)
