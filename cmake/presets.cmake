# Writes CMakePresets.json from the records (cmake/ARCH.cmake): for each compiler a record
# names, a Release preset and, where it says so, a Debug one; configure, build, test, package
# and workflow presets alike. A workflow configures, builds and tests: the package tests make
# the packages in the build folder, as cpack does, and check them.
#
#   cmake -P cmake/presets.cmake                   writes CMakePresets.json beside cmake/
#   cmake -D check=ON -P cmake/presets.cmake       fails where the file is not what it writes
#   cmake -D list=workflow -P cmake/presets.cmake  prints the workflow presets, one a line
#
# Names: a cross record's first compiler builds ARCH and ARCH-debug, clang++ as the second
# ARCH-clang and ARCH-clang-debug; the native record's (the host's own, CI's) are named
# COMPILER-release and COMPILER-debug (gcc-, clang-), with gcc-sanitize beside them.
#
# Checks of the source run once, not in every preset: the presets lint nothing but with
# clang-tidy, in each clang++ Release build (clang++'s, or a record's clang++-N's, tidied by
# that release's clang-tidy), whose translation units are that architecture's own code; the
# README's build lints the rest. Each package is linted where it is made first, in its
# architecture's first compiler's Release build (ARCH, gcc-release): its Debug and clang++
# variants hold the same files.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/records.cmake)
get_filename_component(source ${CMAKE_CURRENT_LIST_DIR} DIRECTORY)

set(configure "")
set(names "")
# preset(NAME INHERITS TOOLCHAIN [MORE]): one configure preset (TOOLCHAIN the record, or ""
# for none; MORE its own JSON after that), and its name for the other kinds.
function(preset name inherits toolchain)
  list(TRANSFORM inherits REPLACE "(.+)" "\"\\1\"")
  list(JOIN inherits ", " inherits)
  set(line "    {\"name\": \"${name}\", \"inherits\": [${inherits}]")
  if(toolchain)
    string(APPEND line ", \"toolchainFile\": \"\${sourceDir}/cmake/${toolchain}.cmake\"")
  endif()
  set(configure "${configure}${line}${ARGV3}},\n" PARENT_SCOPE)
  set(names ${names} ${name} PARENT_SCOPE)
endfunction()
function(hidden_of compiler out)
  if(compiler STREQUAL g++)
    set(${out} gcc PARENT_SCOPE)
  else()
    set(${out} clang PARENT_SCOPE)
  endif()
endfunction()

set(no_package "")
quorvane_records(arches)
# The host's own builds first, then each cross record in order.
foreach(pass native cross)
  foreach(arch IN LISTS arches)
    quorvane_read_record(${arch})
    if(NOT QUORVANE_PRESETS STREQUAL pass)
      continue()
    endif()
    set(first ON)
    foreach(compiler IN LISTS QUORVANE_COMPILERS)
      hidden_of(${compiler} hidden)
      list(FIND QUORVANE_DEBUG ${compiler} debug)
      # What a Release preset of this compiler lints: the source with clang-tidy under clang++,
      # the packages under the first compiler.
      set(lints "")
      if(compiler MATCHES "^clang\\+\\+")
        list(APPEND lints [=["QUORVANE_LINT": "tidy"]=])
      endif()
      if(first)
        list(APPEND lints [=["QUORVANE_PACKAGE_LINT": "ON"]=])
      endif()
      list(JOIN lints ", " lints)
      if(lints)
        set(lints ", \"cacheVariables\": {${lints}}")
      endif()
      if(pass STREQUAL native)
        preset(${hidden}-release "base;${hidden};release" "" "${lints}")
        if(NOT debug EQUAL -1)
          preset(${hidden}-debug "base;${hidden};debug" "")
        endif()
        # The sanitizers' runtimes need the C library: only the test programs, natively.
        if(compiler STREQUAL g++)
          preset(gcc-sanitize "base;gcc;debug" "" [=[, "cacheVariables": {"CMAKE_CXX_FLAGS": "-fsanitize=address,undefined -fno-sanitize-recover=all"}]=])
          list(APPEND no_package gcc-sanitize)
        endif()
        set(first OFF)
        continue()
      endif()
      # The toolchain file picks the record's first compiler itself.
      set(name ${arch})
      set(inherits base release)
      if(NOT first)
        string(APPEND name -${hidden})
      endif()
      # clang++ as a second compiler comes from its hidden preset; any other (a record's own
      # clang++-N) only as the first, which the toolchain file picks.
      if(compiler STREQUAL clang++)
        set(inherits base ${hidden} release)
      endif()
      preset(${name} "${inherits}" ${arch} "${lints}")
      if(NOT debug EQUAL -1)
        list(TRANSFORM inherits REPLACE "^release$" debug)
        preset(${name}-debug "${inherits}" ${arch})
      endif()
      set(first OFF)
    endforeach()
  endforeach()
endforeach()

# Every other kind of preset, one for each configure preset but those given after OUT, the
# last line of each list without its comma.
function(each template out)
  set(text "")
  set(skip ${ARGN})
  foreach(name IN LISTS names)
    if(name IN_LIST skip)
      continue()
    endif()
    string(REPLACE "@" "${name}" line "${template}")
    string(APPEND text "    ${line},\n")
  endforeach()
  string(REGEX REPLACE ",\n$" "\n" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()
each([=[{"name": "@", "configurePreset": "@"}]=] build)
each([=[{"name": "@", "inherits": "test", "configurePreset": "@"}]=] test)
each([=[{"name": "@", "inherits": "package", "configurePreset": "@"}]=] package ${no_package})
each([=[{"name": "@", "steps": [{"type": "configure", "name": "@"}, {"type": "build", "name": "@"}, {"type": "test", "name": "@"}]}]=] workflow)
string(REGEX REPLACE ",\n$" "\n" configure "${configure}")

if(list STREQUAL "workflow")
  foreach(name IN LISTS names)
    execute_process(COMMAND ${CMAKE_COMMAND} -E echo ${name})
  endforeach()
  return()
elseif(list)
  message(FATAL_ERROR "list=workflow is the one list this prints")
endif()

string(CONFIGURE [=[{
  "version": 6,
  "cmakeMinimumRequired": {"major": 3, "minor": 25, "patch": 0},
  "configurePresets": [
    {"name": "base", "hidden": true, "generator": "Ninja", "binaryDir": "${sourceDir}/build-${presetName}", "cacheVariables": {"CMAKE_COMPILE_WARNING_AS_ERROR": "ON", "QUORVANE_PRESET": "${presetName}", "QUORVANE_LINT": "OFF", "QUORVANE_PACKAGE_LINT": "OFF"}},
    {"name": "clang", "hidden": true, "cacheVariables": {"CMAKE_CXX_COMPILER": "clang++"}},
    {"name": "debug", "hidden": true, "cacheVariables": {"CMAKE_BUILD_TYPE": "Debug"}},
    {"name": "gcc", "hidden": true, "cacheVariables": {"CMAKE_CXX_COMPILER": "g++"}},
    {"name": "release", "hidden": true, "cacheVariables": {"CMAKE_BUILD_TYPE": "Release"}},
@configure@  ],
  "buildPresets": [
@build@  ],
  "testPresets": [
    {"name": "test", "hidden": true, "output": {"outputOnFailure": true}, "execution": {"noTestsAction": "error", "jobs": 8}},
@test@  ],
  "packagePresets": [
    {"name": "package", "hidden": true},
@package@  ],
  "workflowPresets": [
@workflow@  ]
}
]=] json @ONLY)

set(file ${source}/CMakePresets.json)
if(check)
  set(current "")
  if(EXISTS ${file})
    file(READ ${file} current)
  endif()
  if(NOT current STREQUAL json)
    file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/CMakePresets.json "${json}")
    message(FATAL_ERROR "${file} is not what cmake/presets.cmake makes from the records "
      "(made: ${CMAKE_CURRENT_BINARY_DIR}/CMakePresets.json): run cmake -P cmake/presets.cmake")
  endif()
  message("${file}: as the records make it")
else()
  file(WRITE ${file} "${json}")
endif()
