# Read by cpack for each generator: the RPM and the tarball leave out what only Debian uses,
# and the tarball is a tree of its own rather than a part of /usr.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  set(CPACK_INSTALL_CMAKE_PROJECTS "${CPACK_QUORVANE_BUILD};quorvane;quorvane;/")
endif()
if(CPACK_GENERATOR STREQUAL "TXZ")
  set(CPACK_PACKAGING_INSTALL_PREFIX /)
endif()
