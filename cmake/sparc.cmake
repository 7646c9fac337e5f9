# Cross build for sparc, 32-bit SPARC: Debian's g++-sparc64-linux-gnu told -m32, and
# qemu-sparc32plus for the tests. Debian's sparc ran on UltraSPARC, and -m32 gives its ABI,
# V8+: 32-bit code that may use the V9 instructions, in an ELF file marked as such, which
# qemu-sparc (a V8 CPU) refuses and qemu-sparc32plus runs. CMake's check of the compiler
# links a program with the 32-bit C and C++ libraries: g++-multilib-sparc64-linux-gnu.
# No clang build, for the reason cmake/sparc64.cmake gives.
set(QUORVANE_ARCH sparc)
set(QUORVANE_RUNTIME sparc sparcs)
set(CMAKE_SYSTEM_PROCESSOR sparc)
set(triple sparc64-linux-gnu)
set(emulator qemu-sparc32plus)
set(arch_flags -m32)
include(${CMAKE_CURRENT_LIST_DIR}/cross.cmake)
