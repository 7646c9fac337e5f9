# Cross build for mips64 (n64, big-endian): Debian's g++-mips64-linux-gnuabi64, and
# qemu-mips64 for the tests.
set(QUORVANE_ARCH mips64)
set(QUORVANE_PROCESSOR mips64)
set(QUORVANE_TRIPLE mips64-linux-gnuabi64)
set(QUORVANE_MACROS __mips__ _MIPS_SIM=_ABI64 __MIPSEB__ __mips_isa_rev=2)
set(QUORVANE_RUNTIME n64 mipsabi)
set(QUORVANE_EMULATOR qemu-mips64)
set(QUORVANE_DEB_ARCH mips64)
set(QUORVANE_RPM_ARCH mips64)
set(QUORVANE_PLATFORM linux/mips64)
set(QUORVANE_ELF_MACHINE "MIPS R3000")
set(QUORVANE_ELF_CLASS ELF64)
set(QUORVANE_ELF_DATA big)
# Debian's MIPS ports: MIPS32r2 and MIPS64r2, the legacy NaN encoding (no nan2008).
set(QUORVANE_ELF_FLAGS "cpic, mips64r2$")
include(${CMAKE_CURRENT_LIST_DIR}/cross.cmake)
