# Cross build for alpha: Debian's g++-alpha-linux-gnu, and qemu-alpha for the tests. g++'s
# code runs on the first Alpha (EV4: no byte or word loads and stores), and qemu-alpha's
# default CPU runs newer code, so the emulator is pinned to EV4. This g++ ignores -static-pie
# and links a position-dependent executable, so the linker is asked for the PIE itself. A
# PIE's GOT entries would each need a relocation, so calls do without them (-msmall-text:
# one GP for the whole program, and each call a direct branch; unoptimised code otherwise
# calls file-local functions through the GOT). Debug information's call-frame records are
# written by g++ itself rather than left to assembler directives, alongside which the
# assembler would write an unwind table too (see runtime/alpha/unwind.h).
set(QUORVANE_ARCH alpha)
set(QUORVANE_PROCESSOR alpha)
set(QUORVANE_TRIPLE alpha-linux-gnu)
set(QUORVANE_COMPILERS g++)
set(QUORVANE_MACROS __alpha__)
set(QUORVANE_ARCH_FLAGS "-msmall-text -fno-dwarf2-cfi-asm")
set(QUORVANE_LINK_FLAGS -Wl,-pie)
set(QUORVANE_RUNTIME alpha)
set(QUORVANE_EMULATOR qemu-alpha)
set(QUORVANE_EMULATOR_ARGS -cpu ev4)
set(QUORVANE_DEB_ARCH alpha)
set(QUORVANE_DEBIAN ports)
set(QUORVANE_RPM_ARCH alpha)
set(QUORVANE_PLATFORM -)
set(QUORVANE_ELF_MACHINE Alpha)
set(QUORVANE_ELF_CLASS ELF64)
set(QUORVANE_ELF_DATA little)
set(QUORVANE_ELF_FLAGS -)
include(${CMAKE_CURRENT_LIST_DIR}/cross.cmake)
