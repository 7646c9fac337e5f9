# Whichever file includes it, a runtime file comes from the most specific of an
# architecture's folders that has it: a small tree of folders made here, resolved by the
# build's own function (runtime/resolve.cmake) and preprocessed with the options it gives,
# as the build compiles start.cpp (outside the folders) and the picked start.S. The shared
# folder's syscall.h and start.S include names the specific folder also has, so a search
# that lets the including file's own folder go first picks the shared ones. Then a file is
# added to the specific folder and another removed from it, as a developer would between
# two builds.
# Usage: cmake -D compiler=CXX -D scratch=FOLDER -P runtime.cmake   (FOLDER is made, then removed)
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../runtime/resolve.cmake)

file(REMOVE_RECURSE ${scratch})
# Each fixture file holds its own name, to be found in what the preprocessor gives.
foreach(file shared/syscall.h shared/numbers.h shared/signals.h shared/start.S shared/frame.S
    specific/signals.h specific/frame.S)
  string(MAKE_C_IDENTIFIER ${file} token)
  file(WRITE ${scratch}/source/${file} "${token}\n")
endforeach()
file(APPEND ${scratch}/source/shared/syscall.h "#include \"numbers.h\"\n#include \"signals.h\"\n")
file(APPEND ${scratch}/source/shared/start.S "#include \"frame.S\"\n")
file(WRITE ${scratch}/source/main.cpp "#include \"syscall.h\"\n")

set(failures 0)
# picks(WHAT LANGUAGE FILE TOKENS...): FILE, preprocessed as LANGUAGE with the options of the
# last resolution, gives exactly TOKENS (the files it was made of, in order).
function(picks what language file)
  execute_process(COMMAND ${compiler} ${options} -E -P -x ${language} ${file}
    OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE status)
  string(REGEX MATCHALL "[A-Za-z_]+" found "${output}")
  if(NOT status EQUAL 0 OR NOT found STREQUAL "${ARGN}")
    message("FAIL: ${what}: '${found}', not '${ARGN}' ${errors}")
    math(EXPR failures "${failures} + 1")
    set(failures ${failures} PARENT_SCOPE)
  else()
    message("${what}: ${found}")
  endif()
endfunction()
macro(resolve)
  quorvane_resolve_runtime(${scratch}/source "specific;shared" ${scratch}/resolved options)
endmacro()

resolve()
picks("a header included by a shared header" c++ ${scratch}/source/main.cpp
  shared_syscall_h shared_numbers_h specific_signals_h)
picks("the entry stub, and what it includes" assembler-with-cpp ${scratch}/resolved/start.S
  shared_start_S specific_frame_S)

file(WRITE ${scratch}/source/specific/numbers.h "specific_numbers_h\n")
resolve()
picks("a file added to the specific folder" c++ ${scratch}/source/main.cpp
  shared_syscall_h specific_numbers_h specific_signals_h)

file(REMOVE ${scratch}/source/specific/signals.h)
resolve()
picks("a file removed from the specific folder" c++ ${scratch}/source/main.cpp
  shared_syscall_h specific_numbers_h shared_signals_h)

file(REMOVE_RECURSE ${scratch})
if(failures GREATER 0)
  message(FATAL_ERROR "${failures} runtime files taken from the wrong folder")
endif()
