# Cross build for mipsr6el (o32, MIPS32 release 6, little-endian): Debian's
# g++-mipsisa32r6el-linux-gnu, and qemu-mipsel for the tests on a MIPS32r6 CPU. Release 6
# removed instructions release 2 has (movz, branch-likely, bgezal and bltzal on any register
# but $zero, lwl and lwr) and the hi and lo registers, and its FPU takes the 2008 NaN
# encoding.
set(QUORVANE_ARCH mipsr6el)
set(QUORVANE_PROCESSOR mips)
set(QUORVANE_TRIPLE mipsisa32r6el-linux-gnu)
set(QUORVANE_MACROS __mips__ _MIPS_SIM=_ABIO32 __MIPSEL__ __mips_isa_rev=6)
# clang takes mipsel's GCC installation for the triple, whose start files and libraries are
# release 2's, and this program links none: CMake's checks of the compiler make a static
# library, not an executable that needs them.
set(QUORVANE_NO_LIBC ON)
set(QUORVANE_RUNTIME o32 mipsabi)
set(QUORVANE_EMULATOR qemu-mipsel)
set(QUORVANE_EMULATOR_ARGS -cpu mips32r6-generic)
set(QUORVANE_DEB_ARCH mipsr6el)
# Debian 12's lintian has no pattern for release 6's ELF files: it takes this one for another
# architecture's.
set(QUORVANE_LINTIAN binary-from-other-architecture)
set(QUORVANE_RPM_ARCH mipsr6el)
set(QUORVANE_PLATFORM -)
set(QUORVANE_ELF_MACHINE "MIPS R3000")
set(QUORVANE_ELF_CLASS ELF32)
set(QUORVANE_ELF_DATA little)
set(QUORVANE_ELF_FLAGS "cpic, nan2008, o32, mips32r6$")
include(${CMAKE_CURRENT_LIST_DIR}/cross.cmake)
