# Cross build for s390x: Debian's g++-s390x-linux-gnu, and qemu-s390x for the tests.
set(QUORVANE_ARCH s390x)
set(QUORVANE_RUNTIME s390x generic)
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(triple s390x-linux-gnu)
set(emulator qemu-s390x)
include(${CMAKE_CURRENT_LIST_DIR}/cross.cmake)
