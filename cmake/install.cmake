# `cmake --install build --prefix P` and `make package`: the program in
# P/bin/, its modules (Qt side, sound player) in P/lib/vorbex/, where the
# program looks for them beside its bin/ folder, and the program folder in
# P/share/vorbex/ (data/CMakeLists.txt). The Debian package installs the same
# tree below /usr.
include(GNUInstallDirs)
install(TARGETS vorbex_app RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS vx_qt_ui LIBRARY DESTINATION lib/vorbex)
if(TARGET vx_qt_sound)
  install(TARGETS vx_qt_sound LIBRARY DESTINATION lib/vorbex)
endif()

# The links to the two toolkit plugins the headless printout loads, beside
# the Qt module (app/CMakeLists.txt). Written at install time as links
# relative to where they land, so that they hold in the package (below
# /usr) as in any other prefix.
find_package(Qt6 REQUIRED COMPONENTS Gui)
foreach(plugin IN ITEMS Qt6QOffscreenIntegrationPlugin Qt6QJpegPlugin)
  find_package(${plugin} CONFIG QUIET PATHS ${Qt6Gui_DIR} NO_DEFAULT_PATH)
endforeach()
if(TARGET Qt6::QOffscreenIntegrationPlugin AND TARGET Qt6::QJpegPlugin)
  install(CODE "set(VX_PLUGIN_LINKS
    \"platforms/libqoffscreen.so|$<TARGET_FILE:Qt6::QOffscreenIntegrationPlugin>\"
    \"imageformats/libqjpeg.so|$<TARGET_FILE:Qt6::QJpegPlugin>\")")
  install(SCRIPT ${CMAKE_CURRENT_LIST_DIR}/plugin_links.cmake)
endif()

# The package's maintainer: the address of whoever builds and answers for
# the package (its control file, changelog and copyright file).
set(VX_PACKAGE_MAINTAINER "Vorbex maintainers <maintainers@vorbex.invalid>"
    CACHE STRING "Maintainer of the Debian package: name <address>")
set(VX_HOMEPAGE "https://vorbex.invalid/")

# The manual page vorbex(1), the copyright file, the changelog and the job
# reference in the places a Debian system keeps them; the man page and the
# changelog compressed without a name or time in the header, so that they
# are the same from build to build.
set(vx_doc_build ${CMAKE_BINARY_DIR}/packaging)
configure_file(${CMAKE_SOURCE_DIR}/packaging/copyright.in ${vx_doc_build}/copyright @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/packaging/changelog.in ${vx_doc_build}/changelog @ONLY)
add_custom_command(
  OUTPUT ${vx_doc_build}/vorbex.1.gz ${vx_doc_build}/changelog.gz
  COMMAND sh -c "gzip -9nc \"$0\" > \"$1\" && gzip -9nc \"$2\" > \"$3\"" ${CMAKE_SOURCE_DIR}/docs/vorbex.1
          ${vx_doc_build}/vorbex.1.gz ${vx_doc_build}/changelog ${vx_doc_build}/changelog.gz
  DEPENDS ${CMAKE_SOURCE_DIR}/docs/vorbex.1 ${vx_doc_build}/changelog
  COMMENT "Compressing the manual page and the changelog"
  VERBATIM)
add_custom_target(vx_docs ALL DEPENDS ${vx_doc_build}/vorbex.1.gz ${vx_doc_build}/changelog.gz)
install(FILES ${vx_doc_build}/vorbex.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${vx_doc_build}/copyright ${vx_doc_build}/changelog.gz ${CMAKE_SOURCE_DIR}/docs/jobs.md
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/vorbex)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME vorbex)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vorbex)
set(CPACK_PACKAGE_VENDOR "Tolm")
set(CPACK_PACKAGE_CONTACT "${VX_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Design and verification of flue-gas systems (DIN EN 13384-1/-2)")
# The extended description, below the summary; its lines stay within 80
# characters.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Vorbex computes the pressure and temperature conditions of the flue-gas
systems of heating appliances, prints the proof and runs unattended on
job files.")
# The staged tree is the tree installed below /usr, put below DESTDIR: the
# plugin links are made relative to /usr.
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_SET_DESTDIR ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${VX_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The libraries the program and its modules link are asked of dpkg-shlibdeps
# by packaging/package_config.cmake when cpack runs. CPack's own way would
# also give the package maintainer scripts that run ldconfig, for the modules
# below /usr/lib, which are no libraries for others. Besides: the Qt platform
# plugins that come with libqt6gui6 (window and headless printout) and the
# fonts the forms and the printout name.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)
set(CPACK_VX_DEPENDS "libqt6gui6, fonts-liberation2, fonts-dejavu-core")
set(CPACK_VX_BINARIES ${VX_PROG_DIR}/vorbex ${VX_PROG_DIR}/vx_qt_ui.so)
if(TARGET vx_qt_sound)
  list(APPEND CPACK_VX_BINARIES ${VX_PROG_DIR}/vx_qt_sound.so)
endif()
set(CPACK_VX_SHLIBDEPS_CACHE ${CMAKE_BINARY_DIR}/packaging/shlibdeps)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, qt6-translations-l10n")
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_SOURCE_DIR}/packaging/package_config.cmake)
# Every staged file gets the time SOURCE_DATE_EPOCH names (`make package`
# sets it from the last commit), so that two builds of the same sources give
# the same package.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/packaging/staged_times.cmake)
include(CPack)
