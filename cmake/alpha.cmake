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
set(QUORVANE_RUNTIME alpha)
set(CMAKE_SYSTEM_PROCESSOR alpha)
set(triple alpha-linux-gnu)
set(emulator qemu-alpha)
set(emulator_args -cpu ev4)
set(arch_flags "-msmall-text -fno-dwarf2-cfi-asm")
set(link_flags -Wl,-pie)
include(${CMAKE_CURRENT_LIST_DIR}/cross.cmake)
