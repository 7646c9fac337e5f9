# Cross build for hppa (32-bit PA-RISC 1.1): Debian's g++-hppa-linux-gnu, and qemu-hppa for
# the tests. Position-dependent, not a static PIE: PA-RISC code has no pc-relative way to
# reach data, so a PIE reaches even its own constants through a GOT that must be relocated
# at start, and hppa's linker starts the writable segment holding that GOT on a fresh page
# of the file as well as of memory: at the 64 KiB alignment every executable here has, the
# file passes 64 KiB. (The g++ driver ignores -static-pie besides.) The linker is given
# what to leave out as well (see the file).
set(QUORVANE_ARCH hppa)
set(QUORVANE_RUNTIME hppa)
set(CMAKE_SYSTEM_PROCESSOR hppa)
set(triple hppa-linux-gnu)
set(emulator qemu-hppa)
set(QUORVANE_NO_PIE ON)
set(link_flags "-Wl,-T,\"${CMAKE_CURRENT_LIST_DIR}/../runtime/hppa/discard.ld\"")
include(${CMAKE_CURRENT_LIST_DIR}/cross.cmake)
