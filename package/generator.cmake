# Read by cpack for each generator: the .deb alone holds what only Debian uses, the debian
# component, which a plain `cmake --install` leaves out; the tarball is a tree of its own rather
# than a part of /usr.
set(CPACK_INSTALL_CMAKE_PROJECTS "${CPACK_QUORVANE_BUILD};quorvane;quorvane;/")
if(CPACK_GENERATOR STREQUAL "DEB")
  list(APPEND CPACK_INSTALL_CMAKE_PROJECTS "${CPACK_QUORVANE_BUILD};quorvane;debian;/")
endif()
if(CPACK_GENERATOR STREQUAL "TXZ")
  set(CPACK_PACKAGING_INSTALL_PREFIX /)
endif()
# The packages carry the source's time: SOURCE_DATE_EPOCH where the caller gives it, else the
# commit's, so that a clone and its source tarball make the same bytes. cpack, the tools it
# runs and the repacking after it all read it from the environment.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  execute_process(COMMAND ${CMAKE_CURRENT_LIST_DIR}/epoch OUTPUT_VARIABLE epoch
    OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(epoch MATCHES "^[0-9]+$")
    set(ENV{SOURCE_DATE_EPOCH} ${epoch})
  endif()
endif()
