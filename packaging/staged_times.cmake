# Run by cpack on the staged tree before it is packed
# (CPACK_PRE_BUILD_SCRIPTS): every file, link and folder gets the time
# SOURCE_DATE_EPOCH names, so that the package does not record when it was
# built. Without the variable the times stay as installed.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH} OR "$ENV{SOURCE_DATE_EPOCH}" STREQUAL "")
  return()
endif()
foreach(dir IN LISTS CPACK_TEMPORARY_INSTALL_DIRECTORY CPACK_TEMPORARY_DIRECTORY)
  if(IS_DIRECTORY "${dir}")
    execute_process(COMMAND find "${dir}" -exec touch -h -d "@$ENV{SOURCE_DATE_EPOCH}" {} +
      RESULT_VARIABLE vx_rc)
    if(NOT vx_rc EQUAL 0)
      message(FATAL_ERROR "could not set the staged files' times in ${dir}")
    endif()
  endif()
endforeach()
