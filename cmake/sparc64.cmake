# Cross build for sparc64: Debian's g++-sparc64-linux-gnu, and qemu-sparc64 for the tests.
# No clang build: clang 14 reaches even a file's own constants through GOT entries that only a
# loader fills in, where g++ marks each such access (R_SPARC_GOTDATA_OP) so that the linker
# makes it an offset from the GOT's own address, which needs no entry.
set(QUORVANE_ARCH sparc64)
set(QUORVANE_RUNTIME sparc64 sparcs)
set(CMAKE_SYSTEM_PROCESSOR sparc64)
set(triple sparc64-linux-gnu)
set(emulator qemu-sparc64)
include(${CMAKE_CURRENT_LIST_DIR}/cross.cmake)
