# Read by cpack before it builds the package (CPACK_PROJECT_CONFIG_FILE):
# the package's dependencies on the libraries that the program and its
# modules link, as dpkg-shlibdeps finds them, with the packages that
# install.cmake names besides (CPACK_VX_DEPENDS).
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()
set(vx_work "${CPACK_PACKAGE_DIRECTORY}/_CPack_Packages/shlibdeps")
file(REMOVE_RECURSE "${vx_work}")
file(MAKE_DIRECTORY "${vx_work}/debian")
file(TOUCH "${vx_work}/debian/control")
set(vx_args)
foreach(binary IN LISTS CPACK_VX_BINARIES)
  list(APPEND vx_args "-e${binary}")
endforeach()
execute_process(COMMAND dpkg-shlibdeps -O ${vx_args}
  WORKING_DIRECTORY "${vx_work}"
  OUTPUT_VARIABLE vx_out ERROR_VARIABLE vx_err RESULT_VARIABLE vx_rc)
if(NOT vx_rc EQUAL 0 OR NOT vx_out MATCHES "shlibs:Depends=([^\n]*)")
  message(FATAL_ERROR "dpkg-shlibdeps found no dependencies: ${vx_err}")
endif()
set(vx_depends "${CMAKE_MATCH_1}")
string(REPLACE ", " ";" vx_more "${CPACK_VX_DEPENDS}")
foreach(package IN LISTS vx_more)
  if(NOT vx_depends MATCHES "(^|, )${package}( |,|$)")
    string(APPEND vx_depends ", ${package}")
  endif()
endforeach()
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${vx_depends}")
file(REMOVE_RECURSE "${vx_work}")
