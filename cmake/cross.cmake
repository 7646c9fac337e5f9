# Every record (cmake/ARCH.cmake, one for each architecture, named as Debian names it) ends
# by including this file. The record holds every fact of its architecture, once; where it
# leaves one out, the default after it (in brackets) is that fact:
#
#   QUORVANE_ARCH         Debian's name, the record's own
#   QUORVANE_PROCESSOR    CMAKE_SYSTEM_PROCESSOR of a cross build for it
#   QUORVANE_TRIPLE       the GNU triple of Debian's cross toolchain, clang's target
#   QUORVANE_COMPILERS    g++, clang++ or both (or clang++-N alone, as QUORVANE_LLVM says): the
#                         first builds the preset named ARCH, clang++ second the one named
#                         ARCH-clang [g++ clang++; clang++-N where QUORVANE_LLVM is N]
#   QUORVANE_DEBUG        the compilers that also have a Debug preset (ARCH-debug,
#                         ARCH-clang-debug), or "-" [the first compiler; "-" with QUORVANE_LLVM]
#   QUORVANE_PRESETS      cross: presets with this file as toolchain file; native: the host's
#                         own (gcc-release, clang-debug, ...), as CI's host is this one [cross]
#   QUORVANE_MACROS       what the compiler predefines for this ABI and for no other record's:
#                         NAME (defined), NAME=VALUE, !NAME (not defined); a native build
#                         picks its record by them
#   QUORVANE_NO_PIE       ON where no static PIE can be made: position-dependent instead [OFF]
#   QUORVANE_RUNTIME      the runtime/ folders it draws on, most specific first
#   QUORVANE_EMULATOR     qemu-user's emulator for the tests, with QUORVANE_EMULATOR_ARGS;
#                         "-" where qemu-user has none, and only a real kernel runs its
#                         command (tests/kernel/run): the command's tests are then skipped
#   QUORVANE_DEB_ARCH, QUORVANE_RPM_ARCH, QUORVANE_PLATFORM
#                         its name as a .deb's architecture, in RPM and as an OCI image
#                         platform; "-" where that format knows none, and none is made
#   QUORVANE_PACMAN_ARCH  its name as a pacman package's architecture (makepkg's CARCH), where
#                         a port of Arch Linux builds for this ABI [-]
#   QUORVANE_DEBIAN       release where Debian 12 releases the architecture, ports where it is
#                         one of Debian's ports [-]
#   QUORVANE_ELF_MACHINE  the ELF machine, as readelf -h prints it
#   QUORVANE_ELF_CLASS, QUORVANE_ELF_DATA
#                         ELF32 or ELF64; little or big (endian)
#   QUORVANE_ELF_FLAGS    a pattern (grep -E) readelf's Flags line must match where one machine
#                         has several ABIs, or "-"
#   QUORVANE_RELATIVE     the relative relocation type where the entry stub applies them
#                         itself, or "-" where there must be none [-]
# and, where the architecture needs them:
#   QUORVANE_ARCH_FLAGS   for either compiler, and QUORVANE_LINK_FLAGS for the link
#   QUORVANE_EMULATOR_ARGS
#   QUORVANE_BINUTILS     the triple whose binutils link and strip it [its own, QUORVANE_TRIPLE]
#   QUORVANE_NO_LIBC      ON where the toolchain has no C library for the ABI [ON with
#                         QUORVANE_LLVM]
#   QUORVANE_LLVM         the LLVM release whose clang++-N, ld.lld-N and llvm-strip-N alone
#                         build, link and strip it, where no other compiler nor binutils
#                         has the ABI; any other compiler is refused
#   QUORVANE_LINTIAN      lintian tags its .deb is given as overrides, where Debian 12's
#                         lintian knows the architecture too little to restrict one to it
#   QUORVANE_PACKAGES     Debian packages its cross build needs beyond those of its compilers
#                         (g++-TRIPLE, binutils-BINUTILS for clang++, clang-N lld-N llvm-N
#                         clang-tidy-N) and of its emulator (qemu-user); README.md's
#                         cross-compiler line has them all (the records.places test)
#
# Read with QUORVANE_RECORD_ONLY set (a native build, the presets' generator), a record gives
# its facts and nothing else. As a toolchain file, it makes a cross build: Debian's cross g++
# for the triple or, with CMAKE_CXX_COMPILER=clang++, clang targeting the triple and linking
# with the same cross binutils.
set(QUORVANE_RECORD_FILE ${CMAKE_PARENT_LIST_FILE})
include(${CMAKE_CURRENT_LIST_DIR}/records.cmake)
quorvane_record_defaults()
foreach(fact IN LISTS QUORVANE_FACTS)
  if(NOT DEFINED QUORVANE_${fact})
    message(FATAL_ERROR "${QUORVANE_RECORD_FILE} does not say QUORVANE_${fact}, which no "
      "default gives: cmake/cross.cmake says what it is")
  endif()
endforeach()
if(QUORVANE_RECORD_ONLY)
  return()
endif()

# Read with QUORVANE_TOOLS_ONLY set, as CMakeLists.txt does before project(): the compiler and
# binutils the build will take must be here, or the configure ends naming Debian's packages
# of them. In project(), CMake's own checks would name none, and then a build program too,
# falsely. CMake writes its cache even after an error, and a folder of this half-made kind
# would fail every configure after: one this configure began (holding nothing but CMake's
# own files yet) is removed once cmake exits.
if(QUORVANE_TOOLS_ONLY)
  if(CMAKE_CXX_COMPILER)
    set(compiler ${CMAKE_CXX_COMPILER})
  else()
    list(GET QUORVANE_COMPILERS 0 compiler)
  endif()
  get_filename_component(compiler_name ${compiler} NAME)
  if(DEFINED QUORVANE_LLVM)
    set(packages clang-${QUORVANE_LLVM} lld-${QUORVANE_LLVM} llvm-${QUORVANE_LLVM})
    # Whatever compiler is given: it is refused below unless it is that clang++.
    set(tools clang++-${QUORVANE_LLVM} ld.lld-${QUORVANE_LLVM} llvm-strip-${QUORVANE_LLVM})
  elseif(compiler_name STREQUAL "g++")
    set(packages g++-${QUORVANE_TRIPLE})
    if(QUORVANE_ARCH_FLAGS MATCHES "(^| )-m32( |$)")
      list(APPEND packages g++-multilib-${QUORVANE_TRIPLE})
    endif()
    set(tools ${QUORVANE_TRIPLE}-g++ ${QUORVANE_BINUTILS}-strip)
  else()
    set(packages binutils-${QUORVANE_BINUTILS})
    set(tools ${compiler} ${QUORVANE_BINUTILS}-strip)
    if(compiler_name MATCHES "^clang")
      list(PREPEND packages clang)
    endif()
  endif()
  set(missing "")
  foreach(tool IN LISTS tools)
    find_program(found ${tool} NO_CACHE)
    if(NOT found)
      list(APPEND missing ${tool})
    endif()
    unset(found)
  endforeach()
  if(missing)
    file(GLOB made RELATIVE ${CMAKE_BINARY_DIR} ${CMAKE_BINARY_DIR}/*)
    if(made STREQUAL "" OR made STREQUAL "CMakeFiles")
      execute_process(COMMAND sh -c [[cmake=$PPID
        (while kill -0 "$cmake" 2>/dev/null; do sleep 0.05; done; rm -rf "$1") </dev/null >/dev/null 2>&1 &]]
        sh ${CMAKE_BINARY_DIR})
    endif()
    list(JOIN missing ", " missing)
    list(JOIN packages " " packages)
    if(DEFINED QUORVANE_LLVM)
      set(built "builds with clang++-${QUORVANE_LLVM} only, with")
    else()
      set(built "is built with")
    endif()
    message(FATAL_ERROR "${QUORVANE_ARCH} ${built} ${missing}, which this machine lacks: "
      "apt-get install -y ${packages}")
  endif()
  return()
endif()

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${QUORVANE_PROCESSOR})
if(NOT CMAKE_CXX_COMPILER)
  list(GET QUORVANE_COMPILERS 0 compiler)
  if(compiler STREQUAL g++)
    set(CMAKE_CXX_COMPILER ${QUORVANE_TRIPLE}-g++)
  else()
    set(CMAKE_CXX_COMPILER ${compiler})
  endif()
endif()
set(CMAKE_ASM_COMPILER ${CMAKE_CXX_COMPILER})
# Used by clang only; the cross g++ targets the triple already.
set(CMAKE_CXX_COMPILER_TARGET ${QUORVANE_TRIPLE})
set(CMAKE_ASM_COMPILER_TARGET ${QUORVANE_TRIPLE})
if(DEFINED QUORVANE_ARCH_FLAGS)
  set(CMAKE_CXX_FLAGS_INIT "${QUORVANE_ARCH_FLAGS}")
  set(CMAKE_ASM_FLAGS_INIT "${QUORVANE_ARCH_FLAGS}")
endif()
if(DEFINED QUORVANE_LINK_FLAGS)
  set(CMAKE_EXE_LINKER_FLAGS_INIT "${QUORVANE_LINK_FLAGS}")
endif()
# The cross binutils, whichever compiler drives them. Where they are another triple's, clang
# is told their linker: it would look for the triple's own, and fall back to the host's.
if(DEFINED QUORVANE_LLVM)
  # Only that clang knows the ABI: another compiler would fail in CMake's own checks, or
  # build for the host, before the project could say why.
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} --version OUTPUT_VARIABLE version
    ERROR_QUIET RESULT_VARIABLE status)
  if(NOT status EQUAL 0 OR NOT version MATCHES "clang version ${QUORVANE_LLVM}\\.")
    string(REGEX REPLACE "\n.*" "" version "${version}")
    message(FATAL_ERROR "${QUORVANE_ARCH} builds with clang++-${QUORVANE_LLVM} only "
      "(Debian 12's clang-${QUORVANE_LLVM}, with lld-${QUORVANE_LLVM} and llvm-${QUORVANE_LLVM}), "
      "not ${CMAKE_CXX_COMPILER} (${version}): leave CMAKE_CXX_COMPILER unset, or set it to "
      "clang++-${QUORVANE_LLVM}")
  endif()
  find_program(CMAKE_STRIP llvm-strip-${QUORVANE_LLVM})
  # That clang takes the ld.lld beside it, its own release's (lld-N's). Named so, and not
  # ld.lld-N, it is known for lld: hexagon's driver would give another linker -mcpu.
  string(APPEND CMAKE_EXE_LINKER_FLAGS_INIT " -fuse-ld=lld"
    " -Wl,-T,\"${CMAKE_CURRENT_LIST_DIR}/../runtime/lld/discard.ld\"")
else()
  find_program(CMAKE_STRIP ${QUORVANE_BINUTILS}-strip)
endif()
if(NOT DEFINED QUORVANE_LLVM AND NOT QUORVANE_BINUTILS STREQUAL QUORVANE_TRIPLE)
  find_program(CMAKE_LINKER ${QUORVANE_BINUTILS}-ld)
  string(APPEND CMAKE_EXE_LINKER_FLAGS_INIT " --ld-path=${CMAKE_LINKER}")
endif()
# With no C library, CMake's check that the compiler works builds a library, not a program.
if(QUORVANE_NO_LIBC)
  set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
endif()
if(NOT QUORVANE_EMULATOR STREQUAL "-")
  find_program(QUORVANE_QEMU ${QUORVANE_EMULATOR})
endif()
if(QUORVANE_QEMU)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${QUORVANE_QEMU} ${QUORVANE_EMULATOR_ARGS}
    CACHE STRING "Emulator, with its arguments, that runs the command in the tests")
endif()

set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
