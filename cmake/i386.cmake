# Cross build for i386: Debian's g++-i686-linux-gnu, and qemu-i386 for the tests.
set(QUORVANE_ARCH i386)
set(QUORVANE_RUNTIME i386 generic)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(triple i686-linux-gnu)
set(emulator qemu-i386)
# qemu's default CPU has SSE2 and more, which Debian's i386 does not ask for: the tests run
# on the oldest model qemu has that runs all of i686 (CMOV); it has no SSE.
set(emulator_args -cpu;pentium2)
include(${CMAKE_CURRENT_LIST_DIR}/cross.cmake)
