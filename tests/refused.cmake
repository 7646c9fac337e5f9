# A record that only one LLVM release builds (QUORVANE_LLVM) refuses any other C++ compiler
# when a build is configured with it, saying which one to use, before CMake's own checks
# could fail with another message or build for the host: each such record with g++ and
# clang++ (Debian 12's 12 and 14), where this machine has them. With neither, or no such
# record, the test is skipped.
# Usage: cmake -P refused.cmake   (from a scratch folder of its own: it configures in it)
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/records.cmake)
get_filename_component(source ${CMAKE_CURRENT_LIST_DIR} DIRECTORY)

set(failures 0)
set(checked 0)
quorvane_records(arches)
foreach(arch IN LISTS arches)
  quorvane_read_record(${arch})
  if(NOT DEFINED QUORVANE_LLVM)
    continue()
  endif()
  foreach(compiler g++ clang++)
    find_program(found_${compiler} ${compiler} NO_CACHE)
    if(NOT found_${compiler})
      continue()
    endif()
    set(build ${CMAKE_CURRENT_BINARY_DIR}/refused-${arch}-${compiler})
    file(REMOVE_RECURSE ${build})
    execute_process(COMMAND ${CMAKE_COMMAND} -S ${source} -B ${build} -G Ninja
      -DCMAKE_TOOLCHAIN_FILE=${source}/cmake/${arch}.cmake -DCMAKE_CXX_COMPILER=${compiler}
      RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
    file(REMOVE_RECURSE ${build})
    # The message as CMake wraps it: its words, each run of spaces and line breaks one space.
    string(REGEX REPLACE "[ \n]+" " " output "${output}")
    set(wanted "${arch} builds with clang\\+\\+-${QUORVANE_LLVM} only")
    if(status EQUAL 0)
      message("FAIL: ${arch} configured with ${compiler}")
      math(EXPR failures "${failures} + 1")
    elseif(NOT output MATCHES "${wanted}")
      message("FAIL: ${arch} with ${compiler} failed, but without naming clang++-${QUORVANE_LLVM}: ${output}")
      math(EXPR failures "${failures} + 1")
    else()
      message("${arch} refuses ${compiler}, naming clang++-${QUORVANE_LLVM}")
    endif()
    math(EXPR checked "${checked} + 1")
  endforeach()
endforeach()

if(checked EQUAL 0)
  # ctest reads this line as the skip (SKIP_REGULAR_EXPRESSION).
  message("SKIPPED: no record that one LLVM release alone builds, or no other compiler to refuse")
  return()
endif()
if(failures GREATER 0)
  message(FATAL_ERROR "${failures} of ${checked} configurations with another compiler were not refused as they must be")
endif()
message("${checked} configurations with another compiler, each refused")
