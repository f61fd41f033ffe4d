# `cmake --install build --prefix P` and `make package`: the program in
# P/bin/, its modules (Qt side, sound player) in P/lib/vorbex/, where the
# program looks for them beside its bin/ folder, and the program folder in
# P/share/vorbex/ (data/CMakeLists.txt). The Debian package installs the same
# tree below /usr.
include(GNUInstallDirs)
install(TARGETS vorbex_app RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS vx_qt_ui LIBRARY DESTINATION lib/vorbex)
# The links to the two toolkit plugins the headless printout loads, beside
# the Qt module (app/CMakeLists.txt).
install(DIRECTORY ${VX_PROG_DIR}/qt-print-plugins DESTINATION lib/vorbex OPTIONAL)
if(TARGET vx_qt_sound)
  install(TARGETS vx_qt_sound LIBRARY DESTINATION lib/vorbex)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vorbex)
set(CPACK_PACKAGE_VENDOR "Tolm")
set(CPACK_PACKAGE_CONTACT "Vorbex maintainers <vorbex@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Design and verification of flue-gas systems (DIN EN 13384-1/-2)")
set(CPACK_PACKAGE_DESCRIPTION
    "Vorbex computes the pressure and temperature conditions of the flue-gas systems of heating appliances, prints the proof and runs unattended on job files.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://vorbex.invalid/")
# The libraries the program and its modules link (dpkg-shlibdeps), the Qt
# platform plugins that come with libqt6gui6 (window and headless printout)
# and the fonts the forms and the printout name.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6gui6, fonts-liberation2, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, qt6-translations-l10n")
include(CPack)
