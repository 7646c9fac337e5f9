# Cross build for armeb: big-endian 32-bit arm, ARMv7-A with the EABI and soft float, BE8
# (instructions little-endian, data big-endian, as every ARMv6 and later runs them).
# dpkg's armeb is the old ABI (its triple armeb-linux-gnu, its ABI `base`), not this one, and
# no other name dpkg knows is big-endian EABI: no .deb is made. Debian has no port nor cross
# toolchain: clang++-19 builds it for the EABI, lld-19 links it (turning its instructions
# little-endian: BE8) and llvm-strip-19 strips it; qemu-armeb runs the tests on an ARMv7-A
# CPU. 32-bit arm's entry stub and system call serve it unchanged.
set(QUORVANE_ARCH armeb)
set(QUORVANE_PROCESSOR armeb)
set(QUORVANE_TRIPLE armeb-linux-gnueabi)
set(QUORVANE_LLVM 19)
set(QUORVANE_MACROS __arm__ __ARMEB__ !__ARM_PCS_VFP)
set(QUORVANE_ARCH_FLAGS -march=armv7-a)
set(QUORVANE_RUNTIME arm generic)
set(QUORVANE_EMULATOR qemu-armeb)
set(QUORVANE_EMULATOR_ARGS -cpu cortex-a8)
set(QUORVANE_DEB_ARCH -)
set(QUORVANE_RPM_ARCH -)
set(QUORVANE_PLATFORM -)
set(QUORVANE_ELF_MACHINE ARM)
set(QUORVANE_ELF_CLASS ELF32)
set(QUORVANE_ELF_DATA big)
set(QUORVANE_ELF_FLAGS "soft-float ABI, BE8$")
include(${CMAKE_CURRENT_LIST_DIR}/cross.cmake)
