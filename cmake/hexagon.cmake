# Cross build for hexagon (Qualcomm's DSP, as Linux runs it): Debian has neither a port nor a
# name for it, so it is named as the GNU triple's CPU names it. clang++-19 builds it, lld-19
# links it and llvm-strip-19 strips it (Debian 12 has no binutils for it), and qemu-hexagon
# runs the tests on its one CPU (V67), which runs the V60 code clang writes for the triple.
# The triple is musl's, the one C library with a Linux port for it; no C library is used.
set(QUORVANE_ARCH hexagon)
set(QUORVANE_PROCESSOR hexagon)
set(QUORVANE_TRIPLE hexagon-linux-musl)
set(QUORVANE_LLVM 19)
set(QUORVANE_MACROS __hexagon__)
# clang's hexagon driver ignores -static-pie and links a position-dependent executable: the
# linker is told directly.
set(QUORVANE_LINK_FLAGS -Wl,-pie)
set(QUORVANE_RUNTIME hexagon generic)
set(QUORVANE_EMULATOR qemu-hexagon)
set(QUORVANE_DEB_ARCH -)
set(QUORVANE_RPM_ARCH -)
set(QUORVANE_PLATFORM -)
set(QUORVANE_ELF_MACHINE "QUALCOMM DSP6 Processor")
set(QUORVANE_ELF_CLASS ELF32)
set(QUORVANE_ELF_DATA little)
# The V60 baseline clang writes for the triple, which every later Hexagon runs.
set(QUORVANE_ELF_FLAGS " 0x60$")
include(${CMAKE_CURRENT_LIST_DIR}/cross.cmake)
