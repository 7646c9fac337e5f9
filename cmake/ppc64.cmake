# Cross build for ppc64 (64-bit, big-endian, ELFv1): Debian's g++-powerpc64-linux-gnu, and
# qemu-ppc64 for the tests, on the oldest 64-bit CPU it has (the 970, of the ISA the compiler
# writes for by default) rather than its default, which runs code far newer than that.
set(QUORVANE_ARCH ppc64)
set(QUORVANE_RUNTIME ppc64 power generic)
set(CMAKE_SYSTEM_PROCESSOR ppc64)
set(triple powerpc64-linux-gnu)
set(emulator qemu-ppc64)
set(emulator_args -cpu 970)
include(${CMAKE_CURRENT_LIST_DIR}/cross.cmake)
