# Cross build for sh4: Debian's g++-sh4-linux-gnu, and qemu-sh4 for the tests. Debian's sh4
# runs on the SH-4, little-endian with its FPU, g++'s default; qemu-sh4's default CPU is an
# SH-4A, which runs instructions the SH-4 lacks, so the tests run on an SH-4 (the SH7750R).
set(QUORVANE_ARCH sh4)
set(QUORVANE_RUNTIME sh4 generic)
set(CMAKE_SYSTEM_PROCESSOR sh4)
set(triple sh4-linux-gnu)
set(emulator qemu-sh4)
set(emulator_args -cpu sh7750r)
# The g++ driver ignores -static-pie and links a position-dependent executable, so the
# linker is told directly.
set(link_flags -Wl,-pie)
include(${CMAKE_CURRENT_LIST_DIR}/cross.cmake)
