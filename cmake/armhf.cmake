# Cross build for armhf: Debian's g++-arm-linux-gnueabihf (ARMv7-A, Thumb-2, hard float), and
# qemu-arm for the tests.
set(QUORVANE_ARCH armhf)
set(QUORVANE_RUNTIME arm generic)
set(CMAKE_SYSTEM_PROCESSOR arm)
set(triple arm-linux-gnueabihf)
set(emulator qemu-arm)
include(${CMAKE_CURRENT_LIST_DIR}/cross.cmake)
