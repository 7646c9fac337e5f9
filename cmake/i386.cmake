# Cross build for i386: Debian's g++-i686-linux-gnu, and qemu-i386 for the tests.
set(QUORVANE_ARCH i386)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(triple i686-linux-gnu)
set(emulator qemu-i386)
include(${CMAKE_CURRENT_LIST_DIR}/cross.cmake)
