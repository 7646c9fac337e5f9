# Cross build for sparc64: Debian's g++-sparc64-linux-gnu, and qemu-sparc64 for the tests.
set(QUORVANE_ARCH sparc64)
set(CMAKE_SYSTEM_PROCESSOR sparc64)
set(triple sparc64-linux-gnu)
set(emulator qemu-sparc64)
include(${CMAKE_CURRENT_LIST_DIR}/cross.cmake)
