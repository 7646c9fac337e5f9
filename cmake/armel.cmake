# Cross build for armel: Debian's g++-arm-linux-gnueabi, and qemu-arm for the tests. Debian's
# armel runs on ARMv5TE with soft float; clang's default CPU for the triple is older, and
# qemu-arm's default one runs code newer than the baseline, so both are pinned to ARMv5TE.
set(QUORVANE_ARCH armel)
set(QUORVANE_RUNTIME arm generic)
set(CMAKE_SYSTEM_PROCESSOR arm)
set(triple arm-linux-gnueabi)
set(emulator qemu-arm)
set(emulator_args -cpu arm926)
set(arch_flags -march=armv5te)
include(${CMAKE_CURRENT_LIST_DIR}/cross.cmake)
