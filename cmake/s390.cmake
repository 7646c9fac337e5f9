# Cross build for s390, 31-bit S/390: Debian's g++-s390x-linux-gnu told -m31 (ESA mode, as
# its default for 31 bits). With no 31-bit C library installed (the multilib package adds
# only libraries) CMake's checks build no program. qemu-user has no 31-bit s390: its cases
# run under Debian 12's s390x kernel, which runs it as a compat task (tests/kernel/run
# s390x). No clang build: LLVM has no 31-bit mode.
set(QUORVANE_ARCH s390)
set(QUORVANE_PROCESSOR s390)
set(QUORVANE_TRIPLE s390x-linux-gnu)
set(QUORVANE_COMPILERS g++)
set(QUORVANE_MACROS __s390__ !__s390x__)
set(QUORVANE_ARCH_FLAGS -m31)
set(QUORVANE_NO_LIBC ON)
set(QUORVANE_RUNTIME s390x generic)
set(QUORVANE_EMULATOR -)
set(QUORVANE_DEB_ARCH s390)
set(QUORVANE_RPM_ARCH s390)
set(QUORVANE_PLATFORM -)
set(QUORVANE_ELF_MACHINE "IBM S/390")
set(QUORVANE_ELF_CLASS ELF32)
set(QUORVANE_ELF_DATA big)
set(QUORVANE_ELF_FLAGS -)
include(${CMAKE_CURRENT_LIST_DIR}/cross.cmake)
