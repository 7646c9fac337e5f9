# Every file outside the records that names their architectures, against the records: a
# record says nothing its defaults say; README.md's cross-compiler line installs what every
# record's cross build needs, and no page writes that line out again; debian/control's
# Architecture is the architectures Debian 12 releases; package/PKGBUILD's arch=() the
# records' pacman names; package/overrides restricts overrides to the position-dependent
# records alone; the architectures page names the release architectures as the
# records do; tests/kernel/run's table names only records. Each failure says the place and
# what to write there.
# Usage: cmake -P places.cmake   (from anywhere)
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/records.cmake)
get_filename_component(source ${CMAKE_CURRENT_LIST_DIR} DIRECTORY)

set(failures "")
# fail(WORDS...): the failure, its words joined (none may hold a semicolon).
macro(fail)
  string(CONCAT failure ${ARGN})
  message("FAIL: ${failure}")
  list(APPEND failures x)
endmacro()
# same(PLACE GIVEN WANTED FIX): GIVEN and WANTED as sets of words.
function(same place given wanted fix)
  list(SORT given)
  list(SORT wanted)
  if(NOT given STREQUAL wanted)
    list(JOIN given " " given)
    list(JOIN wanted " " wanted)
    message("FAIL: ${place} is '${given}'; the records give '${wanted}': ${fix}")
    set(failures ${failures} x PARENT_SCOPE)
  endif()
endfunction()

quorvane_records(arches)
set(needed "")
set(released "")
set(pacman "")
set(no_pie "")
foreach(arch IN LISTS arches)
  # The record's own words, before its defaults fill in the rest.
  file(STRINGS ${QUORVANE_RECORDS}/${arch}.cmake said REGEX "^set\\(QUORVANE_[A-Z_]+ .*\\)$")
  quorvane_read_record(${arch})
  list(GET QUORVANE_COMPILERS 0 first)
  set(defaults "PRESETS cross" "NO_PIE OFF" "RELATIVE -" "DEBIAN -" "PACMAN_ARCH -"
    "BINUTILS ${QUORVANE_TRIPLE}")
  if(DEFINED QUORVANE_LLVM)
    list(APPEND defaults "COMPILERS clang++-${QUORVANE_LLVM}" "NO_LIBC ON" "DEBUG -")
  else()
    list(APPEND defaults "COMPILERS g++ clang++" "DEBUG ${first}")
  endif()
  foreach(default IN LISTS defaults)
    if("set(QUORVANE_${default})" IN_LIST said)
      fail("cmake/${arch}.cmake says QUORVANE_${default}, its default (cmake/cross.cmake): "
        "leave the line out")
    endif()
  endforeach()
  quorvane_record_packages(packages)
  foreach(package IN LISTS packages)
    list(APPEND needed ${package})
    set(needs_${package} ${needs_${package}} ${arch})
  endforeach()
  if(QUORVANE_DEBIAN STREQUAL release)
    list(APPEND released ${QUORVANE_DEB_ARCH})
  elseif(NOT QUORVANE_DEBIAN MATCHES "^(ports|-)$")
    fail("cmake/${arch}.cmake says QUORVANE_DEBIAN ${QUORVANE_DEBIAN}: it is release, ports or -")
  endif()
  # One name in each format, one record: two would make packages of the same name.
  foreach(fact DEB_ARCH RPM_ARCH PLATFORM PACMAN_ARCH)
    set(name ${QUORVANE_${fact}})
    if(name STREQUAL "-")
      continue()
    elseif(DEFINED named_${fact}_${name})
      fail("cmake/${arch}.cmake and cmake/${named_${fact}_${name}}.cmake both say QUORVANE_${fact} "
        "${name}: give one of them its own, or \"-\"")
    endif()
    set(named_${fact}_${name} ${arch})
  endforeach()
  if(QUORVANE_NO_PIE)
    list(APPEND no_pie ${QUORVANE_DEB_ARCH})
  endif()
  if(NOT QUORVANE_PACMAN_ARCH STREQUAL "-")
    list(APPEND pacman ${QUORVANE_PACMAN_ARCH})
  endif()
endforeach()
list(REMOVE_DUPLICATES needed)

# The cross compilers' line: the README's apt-get line with qemu-user, which CI installs from.
set(readme ${source}/README.md)
file(STRINGS ${readme} lines REGEX "^apt-get update && apt-get install -y .* qemu-user( |$)")
list(LENGTH lines count)
if(NOT count EQUAL 1)
  fail("README.md has ${count} apt-get lines with qemu-user: it has one, the cross compilers' "
    "that every page points to")
  set(lines "")
endif()
string(REGEX REPLACE "^apt-get update && apt-get install -y " "" line "${lines}")
separate_arguments(given UNIX_COMMAND "${line}")
foreach(package IN LISTS needed)
  # A g++ brings the binutils of its own triple.
  string(REGEX REPLACE "^binutils-" "g++-" compiler ${package})
  if(NOT package IN_LIST given AND NOT compiler IN_LIST given)
    list(JOIN needs_${package} ", " who)
    fail("README.md's cross-compiler line (the apt-get line with qemu-user) lacks ${package}, "
      "which the cross build of ${who} needs (cmake/cross.cmake's QUORVANE_PACKAGES says "
      "which packages a record needs): add it")
  endif()
endforeach()
foreach(package IN LISTS given)
  string(REGEX REPLACE "^g\\+\\+-" "binutils-" binutils ${package})
  if(NOT package IN_LIST needed AND NOT binutils IN_LIST needed)
    fail("README.md's cross-compiler line names ${package}, which no record's cross build "
      "needs (cmake/cross.cmake's QUORVANE_PACKAGES): take it out, or name it in the record "
      "that needs it")
  endif()
endforeach()
# The pages point to it rather than write it out again.
file(GLOB pages ${source}/doc/*.md)
foreach(page IN LISTS pages)
  file(STRINGS ${page} copies REGEX "^apt-get .* qemu-user( |$)")
  if(copies)
    get_filename_component(name ${page} NAME)
    fail("doc/${name} writes out the cross compilers' apt-get line: README.md's is the one "
      "copy (CI installs from it): point to that instead")
  endif()
endforeach()

# What Debian's own build is for: the architectures Debian 12 releases, each natively. A
# source tarball has no debian/: that is Debian's, beside it.
if(EXISTS ${source}/debian/control)
  file(STRINGS ${source}/debian/control architecture REGEX "^Architecture: ")
  string(REGEX REPLACE "^Architecture: " "" architecture "${architecture}")
  separate_arguments(architecture UNIX_COMMAND "${architecture}")
  list(JOIN released " " words)
  same("debian/control's Architecture" "${architecture}" "${released}"
    "write 'Architecture: ${words}' (the records that say QUORVANE_DEBIAN release)")
endif()
file(READ ${source}/doc/architectures.md page)
string(REGEX REPLACE "[ \n]+" " " page "${page}")
set(natively "")
if(page MATCHES "every one Debian releases among them: ([-a-z0-9, ]*)\\)")
  set(natively "${CMAKE_MATCH_1}")
endif()
string(REPLACE "," "" natively "${natively}")
separate_arguments(natively UNIX_COMMAND "${natively}")
list(JOIN released ", " words)
same("doc/architectures.md's list of the architectures Debian releases" "${natively}" "${released}"
  "write '(every one Debian releases among them: ${words})'")

# Where makepkg builds it: the records' pacman names.
file(STRINGS ${source}/package/PKGBUILD arch REGEX "^arch=\\(")
string(REGEX REPLACE "^arch=\\(([^)]*)\\)$" "\\1" arch "${arch}")
separate_arguments(arch UNIX_COMMAND "${arch}")
list(JOIN pacman " " words)
same("package/PKGBUILD's arch=()" "${arch}" "${pacman}"
  "write 'arch=(${words})' (the records' QUORVANE_PACMAN_ARCH)")

# The overrides both .debs share: those restricted to architectures are the static
# position-dependent executable's (and the PIE's everywhere else); an architecture's own tags
# are its record's QUORVANE_LINTIAN.
file(STRINGS ${source}/package/overrides restricted REGEX "^quorvane \\[")
foreach(override IN LISTS restricted)
  string(REGEX REPLACE "^quorvane \\[!?([^]]*)\\]: ([^ ]+).*" "\\1;\\2" override "${override}")
  list(POP_BACK override tag)
  separate_arguments(override UNIX_COMMAND "${override}")
  list(JOIN no_pie " " words)
  string(CONCAT fix "restrict it to '${words}', the records that say QUORVANE_NO_PIE (an "
    "architecture's own overrides are its record's QUORVANE_LINTIAN)")
  same("package/overrides' architectures for ${tag}" "${override}" "${no_pie}" "${fix}")
endforeach()

# The kernels' table: each row's ABIs, the executables that kernel runs, are records.
file(READ ${source}/tests/kernel/run run)
string(REGEX MATCH "\nkernels\\(\\) {\n  cat <<'EOF'\n(.*)\nEOF\n}" table "${run}")
if(NOT table)
  fail("tests/kernel/run has no table of kernels (kernels() { cat <<'EOF' ... EOF }) to read "
    "its ABIs from: tests/places.cmake reads it so")
endif()
string(REPLACE "\n" ";" rows "${CMAKE_MATCH_1}")
set(triples "")
foreach(arch IN LISTS arches)
  quorvane_read_record(${arch})
  list(APPEND triples ${QUORVANE_TRIPLE} ${QUORVANE_BINUTILS})
endforeach()
foreach(row IN LISTS rows)
  # A kernel built here is built by a record's cross toolchain, its triple and a dash.
  if(row MATCHES "^[^|]*\\|[^|]*\\|([^ ]+)-( |$)")
    if(NOT CMAKE_MATCH_1 IN_LIST triples)
      fail("tests/kernel/run's table builds a kernel with ${CMAKE_MATCH_1}-, which is no "
        "record's triple: name one there")
    endif()
  endif()
  string(REGEX REPLACE "\\|.*" "" row "${row}")
  separate_arguments(fields UNIX_COMMAND "${row}")
  list(GET fields 0 kernel)
  list(GET fields -1 abis)
  string(REPLACE "," ";" abis "${abis}")
  foreach(abi IN LISTS abis)
    if(NOT abi IN_LIST arches)
      fail("tests/kernel/run's kernel ${kernel} runs ${abi}, which has no record "
        "(cmake/${abi}.cmake): name a record there")
    endif()
  endforeach()
endforeach()

if(failures)
  list(LENGTH failures count)
  message(FATAL_ERROR "${count} places do not say what the records say")
endif()
list(LENGTH arches count)
message("the places outside them say what the ${count} records say")
