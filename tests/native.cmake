# A native build knows its architecture from what its compiler predefines, as the record of
# each says (QUORVANE_MACROS): each record's own compilers, with its flags, must pick that
# record and no other, and compilers for the ABIs beside them pick that ABI's record where it
# has one, and none where it has not. Compilers not on this machine are left out; with none at
# all the test is skipped.
# Usage: cmake -P native.cmake   (from anywhere)
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/records.cmake)

set(failures 0)
set(checked 0)
# check(EXPECTED COMMAND...): the record COMMAND's macros pick must be EXPECTED ("" for none).
function(check expected)
  set(command ${ARGN})
  list(GET command 0 program)
  find_program(found_${program} ${program} NO_CACHE)
  if(NOT found_${program})
    message("not on this machine: ${program}, for ${expected}")
    return()
  endif()
  execute_process(COMMAND ${command} -dM -E -x c++ /dev/null
    OUTPUT_VARIABLE macros RESULT_VARIABLE status ERROR_QUIET)
  if(NOT status EQUAL 0)
    message("FAIL: ${command} -dM -E: status ${status}")
    math(EXPR failures "${failures} + 1")
    set(failures ${failures} PARENT_SCOPE)
    return()
  endif()
  quorvane_record_of("${macros}" arch)
  list(JOIN command " " shown)
  if(arch STREQUAL expected)
    message("${shown}: '${arch}'")
  else()
    message("FAIL: ${shown}: record '${arch}', not '${expected}'")
    math(EXPR failures "${failures} + 1")
  endif()
  math(EXPR checked "${checked} + 1")
  set(failures ${failures} PARENT_SCOPE)
  set(checked ${checked} PARENT_SCOPE)
endfunction()

quorvane_records(arches)
foreach(arch IN LISTS arches)
  quorvane_read_record(${arch})
  separate_arguments(flags UNIX_COMMAND "${QUORVANE_ARCH_FLAGS}")
  foreach(compiler IN LISTS QUORVANE_COMPILERS)
    if(compiler STREQUAL g++)
      check(${arch} ${QUORVANE_TRIPLE}-g++ ${flags})
    else()
      check(${arch} ${compiler} --target=${QUORVANE_TRIPLE} ${flags})
    endif()
  endforeach()
endforeach()
# Compilers for the ABIs beside the records', and where that ABI has a record of its own (by
# the name given, "-" for an ABI Debian names not), they pick it, or else none: x86-64's told
# -m32 builds for i386 (as in an i386 root on an x86-64 kernel), and -mx32 for x32.
macro(sibling name)
  if("${name}" IN_LIST arches)
    check(${name} ${ARGN})
  else()
    check("" ${ARGN})
  endif()
endmacro()
sibling(i386 clang++ --target=x86_64-linux-gnu -m32)
sibling(x32 clang++ --target=x86_64-linux-gnu -mx32)
# RISC-V's soft-float ABIs beside Debian's double-float.
sibling(- clang++ --target=riscv64-linux-gnu -march=rv64imac -mabi=lp64)
sibling(- clang++ --target=riscv32-linux-gnu -march=rv32imac -mabi=ilp32)
# MIPS release 6 reached by clang++-19 and, for n32, by the triple that names it rather than
# -mabi=n32.
sibling(mipsr6 clang++-19 --target=mipsisa32r6-linux-gnu)
sibling(mips64r6 clang++-19 --target=mipsisa64r6-linux-gnuabi64)
sibling(mipsn32r6el clang++-19 --target=mipsisa64r6el-linux-gnuabin32)
# Big-endian arm's hard-float ABI, and LoongArch's soft-float one.
sibling(- clang++-19 --target=armeb-linux-gnueabihf -march=armv7-a)
sibling(- clang++-19 --target=loongarch64-linux-gnu -mabi=lp64s)

if(checked EQUAL 0)
  # ctest reads this line as the skip (SKIP_REGULAR_EXPRESSION).
  message("SKIPPED: no compiler here to ask")
  return()
endif()
if(failures GREATER 0)
  message(FATAL_ERROR "${failures} of ${checked} compilers pick the wrong record")
endif()
message("${checked} compilers, each picking its own record")
