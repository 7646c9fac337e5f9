# Cross build for mips (o32, big-endian): Debian's g++-mips-linux-gnu, and qemu-mips for the
# tests.
set(QUORVANE_ARCH mips)
set(QUORVANE_PROCESSOR mips)
set(QUORVANE_TRIPLE mips-linux-gnu)
set(QUORVANE_MACROS __mips__ _MIPS_SIM=_ABIO32 __MIPSEB__ __mips_isa_rev=2)
set(QUORVANE_RUNTIME o32 mipsabi)
set(QUORVANE_EMULATOR qemu-mips)
set(QUORVANE_DEB_ARCH mips)
set(QUORVANE_RPM_ARCH mips)
set(QUORVANE_PLATFORM linux/mips)
set(QUORVANE_ELF_MACHINE "MIPS R3000")
set(QUORVANE_ELF_CLASS ELF32)
set(QUORVANE_ELF_DATA big)
# Debian's MIPS ports: MIPS32r2 and MIPS64r2, the legacy NaN encoding (no nan2008).
set(QUORVANE_ELF_FLAGS "cpic, o32, mips32r2$")
include(${CMAKE_CURRENT_LIST_DIR}/cross.cmake)
