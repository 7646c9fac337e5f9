# Run by cpack once it has staged the files, before it makes each package: every staged folder
# is made rwxr-xr-x. The install asks for that mode (CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS)
# but makes each folder through the umask, and the .deb and the RPM record the modes they
# find: a build under umask 077 would otherwise make other packages than the release's.
execute_process(COMMAND find ${CPACK_TEMPORARY_DIRECTORY} -type d -exec chmod 0755 {} +
  COMMAND_ERROR_IS_FATAL ANY)
