# Cross build for mipsr6 (o32, MIPS32 release 6, big-endian): Debian's
# g++-mipsisa32r6-linux-gnu, and qemu-mips for the tests on a MIPS32r6 CPU. Release 6 is
# mipsr6el's (cmake/mipsr6el.cmake says what it removed), in the other byte order.
set(QUORVANE_ARCH mipsr6)
set(QUORVANE_PROCESSOR mips)
set(QUORVANE_TRIPLE mipsisa32r6-linux-gnu)
set(QUORVANE_MACROS __mips__ _MIPS_SIM=_ABIO32 __MIPSEB__ __mips_isa_rev=6)
# clang takes mips's GCC installation for the triple, whose start files and libraries are
# release 2's, and this program links none: CMake's checks of the compiler make a static
# library, not an executable that needs them.
set(QUORVANE_NO_LIBC ON)
set(QUORVANE_RUNTIME o32 mipsabi)
set(QUORVANE_EMULATOR qemu-mips)
set(QUORVANE_EMULATOR_ARGS -cpu mips32r6-generic)
set(QUORVANE_DEB_ARCH mipsr6)
# Debian 12's lintian has no pattern for release 6's ELF files: it takes this one for another
# architecture's.
set(QUORVANE_LINTIAN binary-from-other-architecture)
set(QUORVANE_RPM_ARCH mipsr6)
set(QUORVANE_PLATFORM -)
set(QUORVANE_ELF_MACHINE "MIPS R3000")
set(QUORVANE_ELF_CLASS ELF32)
set(QUORVANE_ELF_DATA big)
set(QUORVANE_ELF_FLAGS "cpic, nan2008, o32, mips32r6$")
include(${CMAKE_CURRENT_LIST_DIR}/cross.cmake)
