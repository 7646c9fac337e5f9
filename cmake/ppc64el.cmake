# Cross build for ppc64el: Debian's g++-powerpc64le-linux-gnu, and qemu-ppc64le for the tests.
set(QUORVANE_ARCH ppc64el)
set(QUORVANE_RUNTIME ppc64el power generic)
set(CMAKE_SYSTEM_PROCESSOR ppc64le)
set(triple powerpc64le-linux-gnu)
set(emulator qemu-ppc64le)
include(${CMAKE_CURRENT_LIST_DIR}/cross.cmake)
