# Cross build for hppa (32-bit PA-RISC 1.1): Debian's g++-hppa-linux-gnu, and qemu-hppa for
# the tests. Position-dependent, not a static PIE: PA-RISC code has no pc-relative way to
# reach data, so a PIE reaches even its own constants through a GOT that must be relocated
# at start, and hppa's linker starts the writable segment holding that GOT on a fresh page
# of the file as well as of memory: at the 64 KiB alignment every executable here has, the
# file passes 64 KiB. (The g++ driver ignores -static-pie besides.) The linker is given
# what to leave out as well (see the file).
set(QUORVANE_ARCH hppa)
set(QUORVANE_PROCESSOR hppa)
set(QUORVANE_TRIPLE hppa-linux-gnu)
set(QUORVANE_COMPILERS g++)
set(QUORVANE_MACROS __hppa__)
set(QUORVANE_LINK_FLAGS "-Wl,-T,\"${CMAKE_CURRENT_LIST_DIR}/../runtime/hppa/discard.ld\"")
set(QUORVANE_NO_PIE ON)
set(QUORVANE_RUNTIME hppa)
set(QUORVANE_EMULATOR qemu-hppa)
set(QUORVANE_DEB_ARCH hppa)
set(QUORVANE_DEBIAN ports)
set(QUORVANE_RPM_ARCH -)
set(QUORVANE_PLATFORM -)
set(QUORVANE_ELF_MACHINE HPPA)
set(QUORVANE_ELF_CLASS ELF32)
set(QUORVANE_ELF_DATA big)
set(QUORVANE_ELF_FLAGS "PA-RISC 1.1$")
include(${CMAKE_CURRENT_LIST_DIR}/cross.cmake)
