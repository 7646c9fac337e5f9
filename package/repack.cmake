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

function(repack_deb deb)
  set(tree ${CPACK_TOPLEVEL_DIRECTORY}/repack)
  file(REMOVE_RECURSE ${tree})
  execute_process(COMMAND dpkg-deb --raw-extract ${deb} ${tree} COMMAND_ERROR_IS_FATAL ANY)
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
  execute_process(COMMAND dpkg-deb --root-owner-group -Zxz --build ${tree} ${deb}
    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE_RECURSE ${tree})
endfunction()

function(repack_tarball tarball)
  if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    string(TIMESTAMP now "%s")
    set(ENV{SOURCE_DATE_EPOCH} ${now})
  endif()
  execute_process(
    COMMAND tar --sort=name --owner=root:0 --group=root:0 --mode=u+rwX,go=rX
      --mtime=@$ENV{SOURCE_DATE_EPOCH} --format=gnu
      -C ${CPACK_TOPLEVEL_DIRECTORY} -cf - ${CPACK_PACKAGE_FILE_NAME}
    COMMAND xz -9 --threads=1 -c
    OUTPUT_FILE ${tarball} COMMAND_ERROR_IS_FATAL ANY)
endfunction()

foreach(file ${CPACK_PACKAGE_FILES})
  if(file MATCHES "\\.deb$")
    repack_deb(${file})
  elseif(file MATCHES "\\.tar\\.xz$")
    repack_tarball(${file})
  endif()
endforeach()
