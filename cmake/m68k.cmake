# Cross build for m68k: Debian's g++-m68k-linux-gnu, and qemu-m68k for the tests. Debian's
# m68k runs on the 68020 with a 68881 FPU, g++'s default; qemu-m68k's default CPU for such
# code is a 68040, which runs instructions the 68020 lacks, so the tests run on the 68020.
set(QUORVANE_ARCH m68k)
set(QUORVANE_PROCESSOR m68k)
set(QUORVANE_TRIPLE m68k-linux-gnu)
set(QUORVANE_COMPILERS g++)
set(QUORVANE_MACROS __m68k__)
# g++'s position-independent code for m68k reaches even a file's own constants through GOT
# entries, which only a loader fills in; with -mpcrel it reaches them relative to the pc.
# The g++ driver ignores -static-pie and links a position-dependent executable, so the
# linker is told directly.
set(QUORVANE_ARCH_FLAGS -mpcrel)
set(QUORVANE_LINK_FLAGS -Wl,-pie)
set(QUORVANE_RUNTIME m68k generic)
set(QUORVANE_EMULATOR qemu-m68k)
set(QUORVANE_EMULATOR_ARGS -cpu m68020)
set(QUORVANE_DEB_ARCH m68k)
set(QUORVANE_DEBIAN ports)
set(QUORVANE_RPM_ARCH m68k)
set(QUORVANE_PLATFORM -)
set(QUORVANE_ELF_MACHINE MC68000)
set(QUORVANE_ELF_CLASS ELF32)
set(QUORVANE_ELF_DATA big)
# 680x0 code for more than the 68000 sets no flag; ColdFire, CPU32 and Fido each set theirs.
set(QUORVANE_ELF_FLAGS 0x0$)
include(${CMAKE_CURRENT_LIST_DIR}/cross.cmake)
