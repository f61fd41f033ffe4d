# Compiler runs shared by several sources (unity batches). Nearly all of a
# unit's compile time goes to the headers it includes (the standard library
# alone is about 70 thousand lines per unit), so sources that share one run
# parse them once: a batch of eight library files compiles in a third of the
# time of its eight files one by one.
#
# Sources are batched in the order given, a batch of at most `size` files of
# one folder; a folder's small rest joins its neighbour's batch when both are
# small, so that a folder with one file does not cost a compiler run of its
# own. Files of one batch must not define the same file-local name (static
# function, anonymous namespace). A file that clashes with a neighbour of its
# folder is listed in cmake/unity_apart.txt: those files are dealt out over
# batches of their own, so that files of one folder land in different
# batches (the clashes are nearly always between similar files of one
# folder); a file marked `alone` there is compiled on its own, and files
# marked `batch <label>` are compiled together in a batch of their own (a
# label names files that clash with their folder but not with each other).
set(VX_UNITY_APART_LIST ${CMAKE_CURRENT_LIST_DIR}/unity_apart.txt)
# An edit of the list configures the build anew.
set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${VX_UNITY_APART_LIST})

function(vx_unity_apart_files apart_out alone_out)
  set(apart)
  set(alone)
  if(EXISTS ${VX_UNITY_APART_LIST})
    file(STRINGS ${VX_UNITY_APART_LIST} lines)
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "#.*" "" line "${line}")
      string(STRIP "${line}" line)
      if(line MATCHES "^alone +(.*)$")
        list(APPEND alone ${CMAKE_SOURCE_DIR}/${CMAKE_MATCH_1})
      elseif(line MATCHES "^batch +([A-Za-z0-9_]+) +(.*)$")
        set(label ${CMAKE_MATCH_1})
        set(file ${CMAKE_SOURCE_DIR}/${CMAKE_MATCH_2})
        list(APPEND alone ${file})
        set(VX_UNITY_LABEL_${file} ${label} PARENT_SCOPE)
      elseif(line)
        list(APPEND apart ${CMAKE_SOURCE_DIR}/${line})
      endif()
    endforeach()
  endif()
  set(${apart_out} ${apart} PARENT_SCOPE)
  set(${alone_out} ${alone} PARENT_SCOPE)
endfunction()

# vx_unity_batches(<target> <size> <min_close> <sources...>): a batch is
# closed at the end of a folder when it holds min_close files or more;
# min_close 1 keeps every batch inside one folder.
function(vx_unity_batches target size min_close)
  set(sources ${ARGN})
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  # Fixture classes and helper types in anonymous namespaces are fine in a
  # batch.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
  vx_unity_apart_files(apart alone)
  set(dir_prev "")
  set(count 0)
  set(batch 0)
  set(apart_here)
  foreach(src IN LISTS sources)
    if(src IN_LIST alone)
      if(DEFINED VX_UNITY_LABEL_${src})
        set_source_files_properties(${src} TARGET_DIRECTORY ${target} PROPERTIES
          UNITY_GROUP "own_${VX_UNITY_LABEL_${src}}")
      else()
        set_source_files_properties(${src} TARGET_DIRECTORY ${target} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
      endif()
      continue()
    endif()
    if(src IN_LIST apart)
      list(APPEND apart_here ${src})
      continue()
    endif()
    get_filename_component(dir ${src} DIRECTORY)
    if(count EQUAL size OR (NOT dir STREQUAL dir_prev AND count GREATER_EQUAL min_close) OR batch EQUAL 0)
      math(EXPR batch "${batch} + 1")
      set(count 0)
    endif()
    set(dir_prev ${dir})
    math(EXPR count "${count} + 1")
    set_source_files_properties(${src} TARGET_DIRECTORY ${target} PROPERTIES UNITY_GROUP "b${batch}")
  endforeach()
  # The files kept apart are dealt out in turn over as few batches as hold
  # them: neighbours in the list (files of one folder) go to different ones.
  list(LENGTH apart_here n)
  if(n GREATER 0)
    math(EXPR groups "(${n} + ${size} - 1) / ${size}")
    set(i 0)
    foreach(src IN LISTS apart_here)
      math(EXPR g "${i} % ${groups}")
      set_source_files_properties(${src} TARGET_DIRECTORY ${target} PROPERTIES UNITY_GROUP "apart${g}")
      math(EXPR i "${i} + 1")
    endforeach()
  endif()
endfunction()
