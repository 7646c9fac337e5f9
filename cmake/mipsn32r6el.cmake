# Cross build for mipsn32r6el (n32, MIPS64 release 6, little-endian): Debian's
# g++-mipsisa64r6el-linux-gnuabi64 told to target n32, which also has it link as n32, and
# qemu-mipsn32el for the tests on the I6400, a MIPS64r6 CPU.
set(QUORVANE_ARCH mipsn32r6el)
set(QUORVANE_PROCESSOR mips64)
set(QUORVANE_TRIPLE mipsisa64r6el-linux-gnuabi64)
set(QUORVANE_MACROS __mips__ _MIPS_SIM=_ABIN32 __MIPSEL__ __mips_isa_rev=6)
set(QUORVANE_ARCH_FLAGS -mabi=n32)
# Debian's cross g++ brings C and C++ libraries for n64 only, and this program links none:
# CMake's checks of the compiler make a static library, not an executable that needs them.
set(QUORVANE_NO_LIBC ON)
set(QUORVANE_RUNTIME n32 mipsabi)
set(QUORVANE_EMULATOR qemu-mipsn32el)
set(QUORVANE_EMULATOR_ARGS -cpu I6400)
set(QUORVANE_DEB_ARCH mipsn32r6el)
# Debian 12's lintian has no pattern for release 6's ELF files: it takes this one for another
# architecture's.
set(QUORVANE_LINTIAN binary-from-other-architecture)
set(QUORVANE_RPM_ARCH -)
set(QUORVANE_PLATFORM -)
set(QUORVANE_ELF_MACHINE "MIPS R3000")
set(QUORVANE_ELF_CLASS ELF32)
set(QUORVANE_ELF_DATA little)
set(QUORVANE_ELF_FLAGS "cpic, abi2, nan2008, mips64r6$")
include(${CMAKE_CURRENT_LIST_DIR}/cross.cmake)
