# quorvane_resolve_runtime(SOURCE FOLDERS OUTPUT OPTIONS): the runtime an architecture is built
# from, made in the one folder OUTPUT. FOLDERS are folders of SOURCE, most specific first (a
# record's QUORVANE_RUNTIME); OUTPUT gets a copy of every file name any of them holds, from the
# first that has it, and nothing else. OPTIONS is set to the compile options that find them.
#
# Why copies, not the folders themselves on the include path: a quoted #include looks first
# in the including file's own folder, so a header of a shared folder that includes a name
# would find its own folder's file before a more specific folder's. In OUTPUT every file's
# own folder holds exactly the files picked, whichever folder each came from. They are found
# by quoted includes only (-iquote), so none can stand in for a system header.
#
# A copy is written only when it differs, so an unchanged file rebuilds nothing; each source
# file, and each folder's list of files, reruns CMake when it changes; a file no longer
# picked is removed from OUTPUT. Edit the sources, never the copies.
function(quorvane_resolve_runtime source folders output options)
  set(picked "")
  # A build reruns CMake when a folder's list of files changes (a script, the test, cannot).
  set(watch CONFIGURE_DEPENDS)
  if(CMAKE_SCRIPT_MODE_FILE)
    set(watch "")
  endif()
  foreach(name IN LISTS folders)
    set(folder ${source}/${name})
    if(NOT IS_DIRECTORY ${folder})
      message(FATAL_ERROR "QUORVANE_RUNTIME names ${name}, which is no folder of ${source}")
    endif()
    file(GLOB files LIST_DIRECTORIES false ${watch} RELATIVE ${folder} ${folder}/*)
    foreach(file IN LISTS files)
      if(NOT file IN_LIST picked)
        list(APPEND picked ${file})
        configure_file(${folder}/${file} ${output}/${file} COPYONLY)
      endif()
    endforeach()
  endforeach()
  file(GLOB present LIST_DIRECTORIES false RELATIVE ${output} ${output}/*)
  foreach(file IN LISTS present)
    if(NOT file IN_LIST picked)
      file(REMOVE ${output}/${file})
    endif()
  endforeach()
  set(${options} -iquote${output} PARENT_SCOPE)
endfunction()
