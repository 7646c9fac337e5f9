# Cross build for mips64r6el (n64, MIPS64 release 6, little-endian): Debian 12 has no port
# nor cross toolchain for it, so clang++-19 builds it for the triple dpkg gives the
# architecture, lld-19 links it and llvm-strip-19 strips it; qemu-mips64el runs the tests on
# the I6400, a MIPS64r6 CPU. Release 6 removed instructions release 2 has (movz,
# branch-likely, bgezal and bltzal on any register but $zero, lwl and lwr), and its FPU
# takes the 2008 NaN encoding.
set(QUORVANE_ARCH mips64r6el)
set(QUORVANE_PROCESSOR mips64)
set(QUORVANE_TRIPLE mipsisa64r6el-linux-gnuabi64)
set(QUORVANE_LLVM 19)
set(QUORVANE_MACROS __mips__ _MIPS_SIM=_ABI64 __MIPSEL__ __mips_isa_rev=6)
set(QUORVANE_RUNTIME n64 mipsabi)
set(QUORVANE_EMULATOR qemu-mips64el)
set(QUORVANE_EMULATOR_ARGS -cpu I6400)
set(QUORVANE_DEB_ARCH mips64r6el)
set(QUORVANE_RPM_ARCH mips64r6el)
set(QUORVANE_PLATFORM -)
set(QUORVANE_ELF_MACHINE "MIPS R3000")
set(QUORVANE_ELF_CLASS ELF64)
set(QUORVANE_ELF_DATA little)
set(QUORVANE_ELF_FLAGS "cpic, nan2008, .*mips64r6$")
include(${CMAKE_CURRENT_LIST_DIR}/cross.cmake)
