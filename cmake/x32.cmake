# Cross build for x32, the x86-64 ABI with 32-bit pointers and longs: Debian's
# g++-x86-64-linux-gnux32. qemu-user has no x32 (qemu-x86_64 refuses the ELF32 file), and a
# kernel runs it only when built with it and booted with syscall.x32=y: its cases run under
# Debian 12's amd64 kernel so booted (tests/kernel/run amd64).
set(QUORVANE_ARCH x32)
set(QUORVANE_PROCESSOR x86_64)
set(QUORVANE_TRIPLE x86_64-linux-gnux32)
set(QUORVANE_MACROS __x86_64__ __ILP32__)
set(QUORVANE_RUNTIME amd64 generic)
set(QUORVANE_EMULATOR -)
set(QUORVANE_DEB_ARCH x32)
set(QUORVANE_DEBIAN ports)
set(QUORVANE_RPM_ARCH -)
set(QUORVANE_PLATFORM -)
set(QUORVANE_ELF_MACHINE "Advanced Micro Devices X86-64")
set(QUORVANE_ELF_CLASS ELF32)
set(QUORVANE_ELF_DATA little)
set(QUORVANE_ELF_FLAGS -)
include(${CMAKE_CURRENT_LIST_DIR}/cross.cmake)
