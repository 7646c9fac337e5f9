# Cross build for mips64el (n64): Debian's g++-mips64el-linux-gnuabi64, and qemu-mips64el for
# the tests.
set(QUORVANE_ARCH mips64el)
set(QUORVANE_PROCESSOR mips64)
set(QUORVANE_TRIPLE mips64el-linux-gnuabi64)
set(QUORVANE_MACROS __mips__ _MIPS_SIM=_ABI64 __MIPSEL__ __mips_isa_rev=2)
set(QUORVANE_RUNTIME n64 mipsabi)
set(QUORVANE_EMULATOR qemu-mips64el)
set(QUORVANE_DEB_ARCH mips64el)
set(QUORVANE_DEBIAN release)
set(QUORVANE_RPM_ARCH mips64el)
set(QUORVANE_PLATFORM linux/mips64le)
set(QUORVANE_ELF_MACHINE "MIPS R3000")
set(QUORVANE_ELF_CLASS ELF64)
set(QUORVANE_ELF_DATA little)
# Debian's MIPS ports: MIPS32r2 and MIPS64r2, the legacy NaN encoding (no nan2008).
set(QUORVANE_ELF_FLAGS "cpic, mips64r2$")
include(${CMAKE_CURRENT_LIST_DIR}/cross.cmake)
