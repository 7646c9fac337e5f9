# Cross build for mips64r6el (n64, MIPS64 release 6, little-endian): Debian's
# g++-mipsisa64r6el-linux-gnuabi64, and qemu-mips64el for the tests on the I6400, a MIPS64r6
# CPU. Release 6 removed instructions release 2 has (movz, branch-likely, bgezal and bltzal
# on any register but $zero, lwl and lwr) and the hi and lo registers, and its FPU takes the
# 2008 NaN encoding.
set(QUORVANE_ARCH mips64r6el)
set(QUORVANE_PROCESSOR mips64)
set(QUORVANE_TRIPLE mipsisa64r6el-linux-gnuabi64)
set(QUORVANE_MACROS __mips__ _MIPS_SIM=_ABI64 __MIPSEL__ __mips_isa_rev=6)
# clang takes mips64el's GCC installation for the triple, whose start files and libraries are
# release 2's, and this program links none: CMake's checks of the compiler make a static
# library, not an executable that needs them.
set(QUORVANE_NO_LIBC ON)
set(QUORVANE_RUNTIME n64 mipsabi)
set(QUORVANE_EMULATOR qemu-mips64el)
set(QUORVANE_EMULATOR_ARGS -cpu I6400)
set(QUORVANE_DEB_ARCH mips64r6el)
# Debian 12's lintian has no pattern for release 6's ELF files: it takes this one for another
# architecture's.
set(QUORVANE_LINTIAN binary-from-other-architecture)
set(QUORVANE_RPM_ARCH mips64r6el)
set(QUORVANE_PLATFORM -)
set(QUORVANE_ELF_MACHINE "MIPS R3000")
set(QUORVANE_ELF_CLASS ELF64)
set(QUORVANE_ELF_DATA little)
set(QUORVANE_ELF_FLAGS "cpic, nan2008, mips64r6$")
include(${CMAKE_CURRENT_LIST_DIR}/cross.cmake)
