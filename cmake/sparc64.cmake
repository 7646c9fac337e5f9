# Cross build for sparc64: Debian's g++-sparc64-linux-gnu, and qemu-sparc64 for the tests.
# No clang build: clang 14 reaches even a file's own constants through GOT entries that only a
# loader fills in, where g++ marks each such access (R_SPARC_GOTDATA_OP) so that the linker
# makes it an offset from the GOT's own address, which needs no entry.
set(QUORVANE_ARCH sparc64)
set(QUORVANE_PROCESSOR sparc64)
set(QUORVANE_TRIPLE sparc64-linux-gnu)
set(QUORVANE_COMPILERS g++)
set(QUORVANE_MACROS __sparc__ __arch64__)
set(QUORVANE_RUNTIME sparcs)
set(QUORVANE_EMULATOR qemu-sparc64)
set(QUORVANE_DEB_ARCH sparc64)
set(QUORVANE_DEBIAN ports)
set(QUORVANE_RPM_ARCH sparc64)
set(QUORVANE_PLATFORM -)
set(QUORVANE_ELF_MACHINE "Sparc v9")
set(QUORVANE_ELF_CLASS ELF64)
set(QUORVANE_ELF_DATA big)
set(QUORVANE_ELF_FLAGS -)
include(${CMAKE_CURRENT_LIST_DIR}/cross.cmake)
