# Cross build for 64-bit big-endian PowerPC on ELFv2, the ABI of big-endian ppc64 systems
# built on musl (Debian's ppc64 is ELFv1): Debian's g++-powerpc64-linux-gnu told
# -mabi=elfv2, and qemu-ppc64 for the tests, on the 970 as ppc64 (the compiler's default
# ISA is the same). ELFv2 has no function descriptors: the entry stub is ppc64el's, and
# nothing is left to relocate. Debian's C library is ELFv1, which the linker will not mix
# with ELFv2, so CMake's checks build no program. dpkg and RPM name no such architecture,
# nor does OCI.
set(QUORVANE_ARCH ppc64elfv2)
set(QUORVANE_PROCESSOR ppc64)
set(QUORVANE_TRIPLE powerpc64-linux-gnu)
set(QUORVANE_MACROS __powerpc64__ __BIG_ENDIAN__ _CALL_ELF=2)
set(QUORVANE_ARCH_FLAGS -mabi=elfv2)
set(QUORVANE_NO_LIBC ON)
set(QUORVANE_RUNTIME ppc64el power generic)
set(QUORVANE_EMULATOR qemu-ppc64)
set(QUORVANE_EMULATOR_ARGS -cpu 970)
set(QUORVANE_DEB_ARCH -)
set(QUORVANE_RPM_ARCH -)
set(QUORVANE_PLATFORM -)
set(QUORVANE_ELF_MACHINE PowerPC64)
set(QUORVANE_ELF_CLASS ELF64)
set(QUORVANE_ELF_DATA big)
set(QUORVANE_ELF_FLAGS abiv2)
include(${CMAKE_CURRENT_LIST_DIR}/cross.cmake)
