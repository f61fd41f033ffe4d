# Every subsystem folder is one OBJECT library; together they form the
# static library `vorbex`, linked into the program and the build-time tools,
# and the shared library `vorbex_shared` made of the same objects, linked by
# the test and benchmark programs: about thirty programs use the library, and
# linking it into each of them once cost more than compiling it. Sources are
# found by globbing so that a new file needs no edit here. platform/qt is left
# out: it is built with Qt by app/.
#
# Library sources are compiled in batches (cmake/batching.cmake) of up to 32
# files of one subsystem, filled across its subfolders: most of a library
# file's compile time is spent on the headers it includes and on the
# inline and template functions that every batch compiles again, and
# batches of 32 take about a quarter less CPU time than batches of sixteen
# (clang, CI settings; 16 took about a third less than 8). 1 compiles each
# file on its own, which a developer editing one file may prefer.
set(VX_LIB_BATCH 32 CACHE STRING "Library sources per compiler run (1: one run per file)")
include(${CMAKE_CURRENT_LIST_DIR}/batching.cmake)

# The engine: the subsystems a program that computes without the window
# links (tests/engine_alone). Their objects hold only the engine's parts (a
# domain's pages are a library of their own), and that program links them
# whole, keeping every routine: nothing is left for a linker to drop.
set(VX_ENGINE_SUBSYSTEMS core platform texts calc heaters chimney air modules)

# The standard headers are parsed once for all units (a precompiled header):
# most of a unit's compile time is spent parsing the standard library.
function(vx_add_subsystems libname subsystems)
  add_library(vx_headers INTERFACE)
  target_include_directories(vx_headers INTERFACE ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}/generated)
  target_compile_definitions(vx_headers INTERFACE VX_PROG_DIR_DEFAULT="${VX_PROG_DIR}")
  set(objs)
  set(pch_owner "")
  foreach(sub IN LISTS subsystems)
    if(NOT EXISTS ${CMAKE_SOURCE_DIR}/${sub})
      continue()
    endif()
    file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${sub}/*.cpp)
    list(FILTER srcs EXCLUDE REGEX "/platform/qt/")
    # A domain's pages (heaters/pages, chimney/pages, ...) are a library of
    # their own beside its engine part: the window side, which the engine
    # never links.
    set(page_srcs ${srcs})
    list(FILTER page_srcs INCLUDE REGEX "^${CMAKE_SOURCE_DIR}/${sub}/pages/")
    list(FILTER srcs EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/${sub}/pages/")
    foreach(part IN ITEMS engine pages)
      if(part STREQUAL "engine")
        set(tgt vx_${sub})
        set(part_srcs ${srcs})
      else()
        set(tgt vx_${sub}_pages)
        set(part_srcs ${page_srcs})
      endif()
      if(NOT part_srcs)
        continue()
      endif()
      add_library(${tgt} OBJECT ${part_srcs})
      target_link_libraries(${tgt} PUBLIC vx_headers)
      if(VX_LIB_BATCH GREATER 1)
        vx_unity_batches(${tgt} ${VX_LIB_BATCH} ${VX_LIB_BATCH} ${part_srcs})
      endif()
      if(VX_SHARED_TESTS)
        # Position-independent for the shared library, but calls inside it go
        # straight to their function and may be inlined: nothing interposes a
        # function of the library.
        set_target_properties(${tgt} PROPERTIES POSITION_INDEPENDENT_CODE ON)
        target_compile_options(${tgt} PRIVATE -fno-semantic-interposition)
      endif()
      if(VX_PCH)
        if(pch_owner STREQUAL "")
          target_precompile_headers(${tgt} PRIVATE ${CMAKE_SOURCE_DIR}/cmake/std_headers.h)
          set(pch_owner ${tgt})
        else()
          target_precompile_headers(${tgt} REUSE_FROM ${pch_owner})
        endif()
      endif()
      list(APPEND objs $<TARGET_OBJECTS:${tgt}>)
    endforeach()
  endforeach()
  add_library(${libname} STATIC ${objs})
  if(VX_SHARED_TESTS)
    add_library(${libname}_shared SHARED ${objs})
    target_link_options(${libname}_shared PRIVATE -Wl,-Bsymbolic-functions)
  else()
    add_library(${libname}_shared ALIAS ${libname})
  endif()
  find_package(ZLIB REQUIRED)
  find_package(SQLite3 REQUIRED)
  find_package(CURL REQUIRED)
  find_package(JPEG REQUIRED)
  # libsodium: the password hashes of the user lists and the caller token's
  # HMAC (a second crypto library cost the start more than all its uses).
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(SODIUM REQUIRED IMPORTED_TARGET libsodium)
  set(libs ${libname})
  if(VX_SHARED_TESTS)
    list(APPEND libs ${libname}_shared)
  endif()
  foreach(lib ${libs})
    # libcurl is loaded at the first web request (dlopen): only its headers here.
    target_include_directories(${lib} PUBLIC $<TARGET_PROPERTY:CURL::libcurl,INTERFACE_INCLUDE_DIRECTORIES>)
    target_link_libraries(${lib} PUBLIC vx_headers ZLIB::ZLIB SQLite::SQLite3 JPEG::JPEG PkgConfig::SODIUM
                          ${CMAKE_DL_LIBS})
  endforeach()
endfunction()
