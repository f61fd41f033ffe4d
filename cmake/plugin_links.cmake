# Install step: links the toolkit plugins named in VX_PLUGIN_LINKS
# ("name|plugin file" pairs) into <prefix>/lib/vorbex/qt-print-plugins/ as
# links relative to the link's own folder, so that a package's links do not
# depend on where it was staged.
set(vx_folder "${CMAKE_INSTALL_PREFIX}/lib/vorbex/qt-print-plugins")
foreach(pair IN LISTS VX_PLUGIN_LINKS)
  string(REPLACE "|" ";" pair "${pair}")
  list(GET pair 0 name)
  list(GET pair 1 plugin)
  get_filename_component(dir "${vx_folder}/${name}" DIRECTORY)
  file(RELATIVE_PATH target "${dir}" "${plugin}")
  file(MAKE_DIRECTORY "$ENV{DESTDIR}${dir}")
  message(STATUS "Installing: $ENV{DESTDIR}${vx_folder}/${name} -> ${target}")
  file(CREATE_LINK "${target}" "$ENV{DESTDIR}${vx_folder}/${name}" SYMBOLIC)
endforeach()
