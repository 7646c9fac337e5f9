# Cross build for sparc, 32-bit SPARC: Debian's g++-sparc64-linux-gnu told -m32, and
# qemu-sparc32plus for the tests. Debian's sparc ran on UltraSPARC, and -m32 gives its ABI,
# V8+: 32-bit code that may use the V9 instructions, in an ELF file marked as such, which
# qemu-sparc (a V8 CPU) refuses and qemu-sparc32plus runs. CMake's check of the compiler
# links a program with the 32-bit C and C++ libraries: g++-multilib-sparc64-linux-gnu.
# No clang build, for the reason cmake/sparc64.cmake gives.
set(QUORVANE_ARCH sparc)
set(QUORVANE_PROCESSOR sparc)
set(QUORVANE_TRIPLE sparc64-linux-gnu)
set(QUORVANE_COMPILERS g++)
set(QUORVANE_MACROS __sparc__ !__arch64__)
set(QUORVANE_ARCH_FLAGS -m32)
set(QUORVANE_PACKAGES g++-multilib-sparc64-linux-gnu)
set(QUORVANE_RUNTIME sparcs)
set(QUORVANE_EMULATOR qemu-sparc32plus)
set(QUORVANE_DEB_ARCH sparc)
set(QUORVANE_RPM_ARCH sparcv9)
set(QUORVANE_PLATFORM -)
# 32-bit SPARC as Debian's sparc had it, V8+ (a machine of its own), not plain V8 ('Sparc').
set(QUORVANE_ELF_MACHINE "Sparc v8+")
set(QUORVANE_ELF_CLASS ELF32)
set(QUORVANE_ELF_DATA big)
set(QUORVANE_ELF_FLAGS -)
include(${CMAKE_CURRENT_LIST_DIR}/cross.cmake)
