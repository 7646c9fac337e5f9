# Cross build for m68k: Debian's g++-m68k-linux-gnu, and qemu-m68k for the tests. Debian's
# m68k runs on the 68020 with a 68881 FPU, g++'s default; qemu-m68k's default CPU for such
# code is a 68040, which runs instructions the 68020 lacks, so the tests run on the 68020.
set(QUORVANE_ARCH m68k)
set(QUORVANE_RUNTIME m68k generic)
set(CMAKE_SYSTEM_PROCESSOR m68k)
set(triple m68k-linux-gnu)
set(emulator qemu-m68k)
set(emulator_args -cpu m68020)
# g++'s position-independent code for m68k reaches even a file's own constants through GOT
# entries, which only a loader fills in; with -mpcrel it reaches them relative to the pc.
# The g++ driver ignores -static-pie and links a position-dependent executable, so the
# linker is told directly.
set(arch_flags -mpcrel)
set(link_flags -Wl,-pie)
include(${CMAKE_CURRENT_LIST_DIR}/cross.cmake)
