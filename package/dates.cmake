# Run by cpack once it has staged the files, before it makes each package: every staged file
# and folder is dated SOURCE_DATE_EPOCH (see generator.cmake). rpmbuild would keep the time of
# any older than that, the source file's own or that of the build: a source tarball, whose
# files are all dated the commit's time, would then make another RPM than an older clone.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  execute_process(COMMAND find ${CPACK_TEMPORARY_DIRECTORY} -exec touch --no-dereference
      --date=@$ENV{SOURCE_DATE_EPOCH} {} +
    COMMAND_ERROR_IS_FATAL ANY)
endif()
