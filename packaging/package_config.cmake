# Read by cpack before it builds the package (CPACK_PROJECT_CONFIG_FILE):
# the package's dependencies on the libraries that the program and its
# modules link, as dpkg-shlibdeps finds them, with the packages that
# install.cmake names besides (CPACK_VX_DEPENDS).
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()
# dpkg-shlibdeps takes several seconds, and one build is packed up to three
# times (the package test packs twice, then `make package`): its answer is
# kept in the build folder (CPACK_VX_SHLIBDEPS_CACHE) under a hash of the
# programs and of dpkg's list of installed packages, so that a relinked
# program or a changed library asks again.
set(vx_key "")
foreach(file IN LISTS CPACK_VX_BINARIES ITEMS /var/lib/dpkg/status)
  if(EXISTS "${file}")
    file(SHA256 "${file}" vx_hash)
    string(APPEND vx_key "${file}=${vx_hash};")
  endif()
endforeach()
string(SHA256 vx_key "${vx_key}")
set(vx_cached "${CPACK_VX_SHLIBDEPS_CACHE}/${vx_key}")
if(CPACK_VX_SHLIBDEPS_CACHE AND EXISTS "${vx_cached}")
  file(READ "${vx_cached}" vx_depends)
else()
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
  file(REMOVE_RECURSE "${vx_work}")
  if(CPACK_VX_SHLIBDEPS_CACHE)
    # Only the answer for the programs of now is kept.
    file(REMOVE_RECURSE "${CPACK_VX_SHLIBDEPS_CACHE}")
    file(WRITE "${vx_cached}.new" "${vx_depends}")
    file(RENAME "${vx_cached}.new" "${vx_cached}")
  endif()
endif()
string(REPLACE ", " ";" vx_more "${CPACK_VX_DEPENDS}")
foreach(package IN LISTS vx_more)
  if(NOT vx_depends MATCHES "(^|, )${package}( |,|$)")
    string(APPEND vx_depends ", ${package}")
  endif()
endforeach()
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${vx_depends}")
