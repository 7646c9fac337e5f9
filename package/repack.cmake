# Run by cpack after each package: remakes, with the format's own tool, what CPack builds
# differently on different filesystems.
#
# The .deb: CPack adds each directory's own size on disk (4 KiB on ext4, a few bytes on
# tmpfs) into Installed-Size. Here it is counted as dpkg-gencontrol counts it: a regular file
# or symbolic link its size in KiB rounded up, any other entry 1.
#
# The tarball: CPack writes entries in the order the filesystem lists them. GNU tar writes
# them sorted, owned by root, with times from SOURCE_DATE_EPOCH and fixed permissions.
cmake_minimum_required(VERSION 3.25)

# repack_need(TOOL PACKAGE_FILE): TOOL's path in TOOL_path; where it is not here, PACKAGE_FILE
# is removed, so that no package half made is left, and cpack fails naming Debian's package
# of TOOL (package/packages).
function(repack_need tool file)
  # Where execute_process would look: the PATH alone.
  find_program(found ${tool} NO_CACHE NO_DEFAULT_PATH PATHS ENV PATH)
  if(found)
    set(${tool}_path ${found} PARENT_SCOPE)
    return()
  endif()
  file(REMOVE ${file})
  file(STRINGS ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/packages row REGEX "^${tool} ")
  string(REGEX REPLACE "^${tool} " "" package "${row}")
  if(NOT package)
    set(package ${tool})
  endif()
  get_filename_component(name ${file} NAME)
  message(FATAL_ERROR "${name} is remade with ${tool}, which this machine lacks: "
    "apt-get install -y ${package}")
endfunction()

function(repack_deb deb)
  repack_need(dpkg-deb ${deb})
  set(tree ${CPACK_TOPLEVEL_DIRECTORY}/repack)
  file(REMOVE_RECURSE ${tree})
  execute_process(COMMAND ${dpkg-deb_path} --raw-extract ${deb} ${tree} COMMAND_ERROR_IS_FATAL ANY)
  set(size 0)
  file(GLOB_RECURSE entries LIST_DIRECTORIES true RELATIVE ${tree} ${tree}/*)
  foreach(entry . ${entries})
    if(entry MATCHES "^DEBIAN(/|$)")
      continue()
    endif()
    if(IS_SYMLINK ${tree}/${entry} OR NOT IS_DIRECTORY ${tree}/${entry})
      file(SIZE ${tree}/${entry} bytes)
      math(EXPR size "${size} + (${bytes} + 1023) / 1024")
    else()
      math(EXPR size "${size} + 1")
    endif()
  endforeach()
  file(READ ${tree}/DEBIAN/control control)
  string(REGEX REPLACE "\nInstalled-Size: [0-9]+\n" "\nInstalled-Size: ${size}\n" control "${control}")
  file(WRITE ${tree}/DEBIAN/control "${control}")
  execute_process(COMMAND ${dpkg-deb_path} --root-owner-group -Zxz --build ${tree} ${deb}
    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE_RECURSE ${tree})
endfunction()

function(repack_tarball tarball)
  repack_need(tar ${tarball})
  repack_need(xz ${tarball})
  if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    string(TIMESTAMP now "%s")
    set(ENV{SOURCE_DATE_EPOCH} ${now})
  endif()
  execute_process(
    COMMAND ${tar_path} --sort=name --owner=root:0 --group=root:0 --mode=u+rwX,go=rX
      --mtime=@$ENV{SOURCE_DATE_EPOCH} --format=gnu
      -C ${CPACK_TOPLEVEL_DIRECTORY} -cf - ${CPACK_PACKAGE_FILE_NAME}
    COMMAND ${xz_path} -9 --threads=1 -c
    OUTPUT_FILE ${tarball}.new RESULT_VARIABLE failed)
  if(failed)
    file(REMOVE ${tarball}.new ${tarball})
    message(FATAL_ERROR "tar or xz failed (${failed}) remaking ${tarball}")
  endif()
  file(RENAME ${tarball}.new ${tarball})
endfunction()

foreach(file ${CPACK_PACKAGE_FILES})
  if(file MATCHES "\\.deb$")
    repack_deb(${file})
  elseif(file MATCHES "\\.tar\\.xz$")
    repack_tarball(${file})
  endif()
endforeach()
