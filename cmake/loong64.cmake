# Cross build for loong64 (LoongArch 64, lp64d): Debian 12 has no cross g++ nor binutils for
# it, so clang++-19 builds it, lld-19 links it and llvm-strip-19 strips it; qemu-loongarch64
# runs the tests on its one CPU (the LA464). clang's default for the triple (la64v1.0, LSX,
# double float) is the baseline Debian's loong64 port builds for.
set(QUORVANE_ARCH loong64)
set(QUORVANE_PROCESSOR loongarch64)
set(QUORVANE_TRIPLE loongarch64-linux-gnu)
set(QUORVANE_LLVM 19)
set(QUORVANE_MACROS __loongarch64 __loongarch_lp64 __loongarch_double_float)
set(QUORVANE_RUNTIME loong64 generic)
set(QUORVANE_EMULATOR qemu-loongarch64)
set(QUORVANE_DEB_ARCH loong64)
set(QUORVANE_DEBIAN ports)
# Debian 12's lintian knows no loong64 (its dpkg does), nor a pattern for its ELF files.
set(QUORVANE_LINTIAN "unknown-architecture loong64"
  binary-from-other-architecture)
set(QUORVANE_RPM_ARCH loongarch64)
set(QUORVANE_PLATFORM linux/loong64)
set(QUORVANE_ELF_MACHINE LoongArch)
set(QUORVANE_ELF_CLASS ELF64)
set(QUORVANE_ELF_DATA little)
# The double-float ABI (lp64d), not lp64s or lp64f.
set(QUORVANE_ELF_FLAGS "DOUBLE-FLOAT")
include(${CMAKE_CURRENT_LIST_DIR}/cross.cmake)
