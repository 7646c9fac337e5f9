# Read by cpack for each generator: the RPM and the tarball leave out what only Debian uses,
# and the tarball is a tree of its own rather than a part of /usr.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  set(CPACK_INSTALL_CMAKE_PROJECTS "${CPACK_QUORVANE_BUILD};quorvane;quorvane;/")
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
