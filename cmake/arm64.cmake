# Cross build for arm64: Debian's g++-aarch64-linux-gnu, and qemu-aarch64 for the tests.
set(QUORVANE_ARCH arm64)
set(QUORVANE_RUNTIME arm64 generic)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(triple aarch64-linux-gnu)
set(emulator qemu-aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/cross.cmake)
