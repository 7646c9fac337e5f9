# The records, cmake/ARCH.cmake, read for their facts: by a native build, to know which
# architecture it builds for, and by the presets' generator (cmake/presets.cmake); and the
# list of their facts, which every record's cross.cmake checks. Every file in cmake/ is a
# record but this one, cross.cmake and presets.cmake.
set(QUORVANE_RECORDS ${CMAKE_CURRENT_LIST_DIR})
# A record's facts, QUORVANE_NAME for each NAME (cmake/cross.cmake says what each is): every
# record has the first list's, said or left to its default; the second's only where its
# architecture needs them. Checked by cross.cmake, and written into every build's facts
# (package/CMakeLists.txt).
set(QUORVANE_FACTS ARCH PROCESSOR TRIPLE COMPILERS DEBUG PRESETS MACROS NO_PIE RUNTIME EMULATOR
  DEB_ARCH RPM_ARCH PLATFORM ELF_MACHINE ELF_CLASS ELF_DATA ELF_FLAGS RELATIVE DEBIAN PACMAN_ARCH)
set(QUORVANE_OPTIONAL_FACTS ARCH_FLAGS LINK_FLAGS EMULATOR_ARGS BINUTILS NO_LIBC LLVM LINTIAN
  PACKAGES)

# quorvane_record_defaults(): the facts the record leaves out, where nearly every record's is
# the same, set to that (cross.cmake says what each default is). A record says only its own.
macro(quorvane_record_defaults)
  foreach(quorvane_default IN ITEMS "PRESETS;cross" "NO_PIE;OFF" "RELATIVE;-" "DEBIAN;-"
      "PACMAN_ARCH;-" "BINUTILS;${QUORVANE_TRIPLE}")
    list(GET quorvane_default 0 quorvane_fact)
    if(NOT DEFINED QUORVANE_${quorvane_fact})
      list(SUBLIST quorvane_default 1 -1 QUORVANE_${quorvane_fact})
    endif()
  endforeach()
  # One LLVM release alone builds it, so with no C library and no g++ to make a Debug build.
  if(DEFINED QUORVANE_LLVM)
    if(NOT DEFINED QUORVANE_COMPILERS)
      set(QUORVANE_COMPILERS clang++-${QUORVANE_LLVM})
    endif()
    if(NOT DEFINED QUORVANE_NO_LIBC)
      set(QUORVANE_NO_LIBC ON)
    endif()
    if(NOT DEFINED QUORVANE_DEBUG)
      set(QUORVANE_DEBUG -)
    endif()
  endif()
  if(NOT DEFINED QUORVANE_COMPILERS)
    set(QUORVANE_COMPILERS g++ clang++)
  endif()
  if(NOT DEFINED QUORVANE_DEBUG)
    list(GET QUORVANE_COMPILERS 0 QUORVANE_DEBUG)
  endif()
endmacro()

# quorvane_record_packages(OUT): the Debian packages a cross build of the record just read
# needs beyond the host's compilers: its g++, the binutils its clang++ links with, its LLVM
# release's compiler, linker, tools and clang-tidy (lint.tidy in its preset), qemu-user for
# its emulator, and its QUORVANE_PACKAGES. A native record needs none: the host's own
# compilers build it.
function(quorvane_record_packages out)
  set(packages "")
  if(QUORVANE_PRESETS STREQUAL cross)
    string(REPLACE _ - triple ${QUORVANE_TRIPLE})
    string(REPLACE _ - binutils ${QUORVANE_BINUTILS})
    foreach(compiler IN LISTS QUORVANE_COMPILERS)
      if(compiler STREQUAL g++)
        list(APPEND packages g++-${triple})
      elseif(compiler STREQUAL clang++)
        list(APPEND packages binutils-${binutils})
      endif()
    endforeach()
    if(DEFINED QUORVANE_LLVM)
      list(APPEND packages clang-${QUORVANE_LLVM} lld-${QUORVANE_LLVM} llvm-${QUORVANE_LLVM}
        clang-tidy-${QUORVANE_LLVM})
    endif()
    if(QUORVANE_EMULATOR MATCHES "^qemu-")
      list(APPEND packages qemu-user)
    endif()
    list(APPEND packages ${QUORVANE_PACKAGES})
  endif()
  set(${out} ${packages} PARENT_SCOPE)
endfunction()

# quorvane_records(OUT): the architectures that have a record, by name.
function(quorvane_records out)
  file(GLOB files RELATIVE ${QUORVANE_RECORDS} ${QUORVANE_RECORDS}/*.cmake)
  list(REMOVE_ITEM files cross.cmake records.cmake presets.cmake)
  list(TRANSFORM files REPLACE "\\.cmake$" "")
  list(SORT files)
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# quorvane_read_record(ARCH): ARCH's facts, QUORVANE_*, in the caller's scope.
macro(quorvane_read_record arch)
  set(QUORVANE_RECORD_ONLY ON)
  foreach(fact IN LISTS QUORVANE_FACTS QUORVANE_OPTIONAL_FACTS)
    unset(QUORVANE_${fact})
  endforeach()
  include(${QUORVANE_RECORDS}/${arch}.cmake)
  unset(QUORVANE_RECORD_ONLY)
  if(NOT QUORVANE_ARCH STREQUAL "${arch}")
    message(FATAL_ERROR "cmake/${arch}.cmake is the record of ${QUORVANE_ARCH}: name it so")
  endif()
endmacro()

# quorvane_record_of(MACROS OUT): the architecture whose record's QUORVANE_MACROS the
# compiler's predefined macros MACROS (its `-dM -E` output) all meet; empty if none does.
# Fails if two records' would, as neither could then be told from the other.
function(quorvane_record_of macros out)
  quorvane_records(arches)
  set(found "")
  foreach(arch IN LISTS arches)
    quorvane_read_record(${arch})
    set(meets ON)
    foreach(condition IN LISTS QUORVANE_MACROS)
      if(condition MATCHES "^!(.+)$")
        set(wanted OFF)
        set(pattern "\n#define ${CMAKE_MATCH_1} ")
      elseif(condition MATCHES "^([^=]+)=(.+)$")
        set(wanted ON)
        set(pattern "\n#define ${CMAKE_MATCH_1} ${CMAKE_MATCH_2}\n")
      else()
        set(wanted ON)
        set(pattern "\n#define ${condition} ")
      endif()
      string(FIND "\n${macros}\n" "${pattern}" at)
      set(present ON)
      if(at EQUAL -1)
        set(present OFF)
      endif()
      if(NOT present STREQUAL wanted)
        set(meets OFF)
        break()
      endif()
    endforeach()
    if(meets)
      list(APPEND found ${arch})
    endif()
  endforeach()
  list(LENGTH found count)
  if(count GREATER 1)
    message(FATAL_ERROR "the records of ${found} all match this compiler's macros: "
      "their QUORVANE_MACROS must tell them apart")
  endif()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

# quorvane_compiler_macros(OUT): what the project's C++ compiler, with its flags, predefines.
function(quorvane_compiler_macros out)
  separate_arguments(flags UNIX_COMMAND "${CMAKE_CXX_FLAGS}")
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} ${flags} -dM -E -x c++ /dev/null
    OUTPUT_VARIABLE macros RESULT_VARIABLE status ERROR_VARIABLE errors)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${CMAKE_CXX_COMPILER} -dM -E failed: ${errors}")
  endif()
  set(${out} "${macros}" PARENT_SCOPE)
endfunction()
