# Cross build for big-endian arm64, which Debian has neither a port nor a name for: named as
# the GNU triple's CPU names it (aarch64_be), made one word. clang++-19 builds it, lld-19
# links it and llvm-strip-19 strips it (Debian 12 has no binutils for it), and
# qemu-aarch64_be runs the tests. arm64's entry stub and system call serve it unchanged:
# neither depends on the byte order.
set(QUORVANE_ARCH aarch64be)
set(QUORVANE_PROCESSOR aarch64_be)
set(QUORVANE_TRIPLE aarch64_be-linux-gnu)
set(QUORVANE_LLVM 19)
set(QUORVANE_MACROS __aarch64__ __AARCH64EB__)
set(QUORVANE_RUNTIME arm64 generic)
set(QUORVANE_EMULATOR qemu-aarch64_be)
set(QUORVANE_DEB_ARCH -)
set(QUORVANE_RPM_ARCH -)
set(QUORVANE_PLATFORM -)
set(QUORVANE_ELF_MACHINE AArch64)
set(QUORVANE_ELF_CLASS ELF64)
set(QUORVANE_ELF_DATA big)
set(QUORVANE_ELF_FLAGS -)
include(${CMAKE_CURRENT_LIST_DIR}/cross.cmake)
