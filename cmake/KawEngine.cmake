# Engineering libraries (properties, correlations, solvers, file formats, their numerics) link
# QtCore at most and include no header of another Qt module: their windows live elsewhere. A
# library is declared one with one line beside its add_library:
#
#     kaw_engine_library(kaw_heattransfer)
#
# kaw_check_engine_libraries(), called once at the end of the top CMakeLists.txt, then holds every
# declared library to it:
#   - the configuration fails when one links, itself or through the libraries it links, any Qt
#     module but Qt6::Core;
#   - the build step kaw_engine_check, which every declared library waits for, and the CTest test
#     engine_libraries_qtcore_only fail when a source of one, or a header of this tree that such a
#     source includes (however deep), includes a header of any Qt module but QtCore.

function(kaw_engine_library target)
  if(NOT TARGET ${target})
    message(FATAL_ERROR "kaw_engine_library: no target ${target}")
  endif()
  set_property(GLOBAL APPEND PROPERTY KAW_ENGINE_LIBRARIES ${target})
endfunction()

# The Qt modules <target> links, itself or through our libraries (the libraries of other
# projects, Qt's own included, are not followed), as "target -> ... -> Qt6::Module" lines in
# <out>. Also used to sort targets by the modules they reach (cmake/KawBuildSpeed.cmake).
function(kaw_qt_links target out)
  set(found)
  set(seen)
  set(pending ${target})
  set(route_${target} ${target})
  while(pending)
    list(POP_FRONT pending current)
    if(current IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${current})
    get_target_property(type ${current} TYPE)
    set(links)
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(direct ${current} LINK_LIBRARIES)
      if(direct)
        list(APPEND links ${direct})
      endif()
    endif()
    get_target_property(interface ${current} INTERFACE_LINK_LIBRARIES)
    if(interface)
      list(APPEND links ${interface})
    endif()
    foreach(item IN LISTS links)
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" item "${item}")
      if(item MATCHES "^Qt[0-9]*::(.+)$")
        list(APPEND found "${route_${current}} -> ${item}")
      elseif(TARGET ${item})
        get_target_property(imported ${item} IMPORTED)
        if(NOT imported AND NOT DEFINED route_${item})
          set(route_${item} "${route_${current}} -> ${item}")
          list(APPEND pending ${item})
        endif()
      endif()
    endforeach()
  endwhile()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

function(kaw_check_engine_libraries)
  get_property(engines GLOBAL PROPERTY KAW_ENGINE_LIBRARIES)
  list(REMOVE_DUPLICATES engines)

  # Links: checked now, since they change only with the CMake files.
  set(bad)
  foreach(engine IN LISTS engines)
    kaw_qt_links(${engine} found)
    list(FILTER found EXCLUDE REGEX "::Core$")
    list(APPEND bad ${found})
  endforeach()
  if(bad)
    list(REMOVE_DUPLICATES bad)
    list(JOIN bad "\n  " text)
    message(FATAL_ERROR "An engineering library links more than QtCore:\n  ${text}\n"
      "Engineering code takes plain values; its window belongs in a ui library of its own.")
  endif()

  # Includes: the script reads each library's sources from this list at build and test time.
  set(qt_headers)
  get_target_property(core_dirs Qt6::Core INTERFACE_INCLUDE_DIRECTORIES)
  foreach(dir IN LISTS core_dirs)
    if(dir MATCHES "^(.*)/QtCore$")
      set(qt_headers ${CMAKE_MATCH_1})
    endif()
  endforeach()
  if(NOT qt_headers)
    message(FATAL_ERROR "kaw_check_engine_libraries: the Qt header folder was not found")
  endif()
  set(list_text "set(KAW_QT_HEADERS \"${qt_headers}\")\nset(KAW_ENGINE_LIBRARIES \"${engines}\")\n")
  set(all_sources)
  foreach(engine IN LISTS engines)
    get_target_property(dir ${engine} SOURCE_DIR)
    set(files)
    foreach(property SOURCES INTERFACE_SOURCES HEADER_SET)
      get_target_property(values ${engine} ${property})
      if(values)
        list(APPEND files ${values})
      endif()
    endforeach()
    set(sources)
    foreach(file IN LISTS files)
      if(file MATCHES "\\$<")
        continue()  # generator expressions: the objects of another target, checked there
      endif()
      cmake_path(ABSOLUTE_PATH file BASE_DIRECTORY ${dir} NORMALIZE OUTPUT_VARIABLE file)
      list(APPEND sources ${file})
    endforeach()
    list(REMOVE_DUPLICATES sources)
    list(APPEND all_sources ${sources})
    string(APPEND list_text "set(KAW_ENGINE_SOURCES_${engine} \"${sources}\")\n")
  endforeach()
  set(list_file ${CMAKE_BINARY_DIR}/kaw_engine_libraries.cmake)
  file(CONFIGURE OUTPUT ${list_file} CONTENT "${list_text}" @ONLY)

  set(script ${CMAKE_SOURCE_DIR}/cmake/CheckEngineIncludes.cmake)
  set(stamp ${CMAKE_BINARY_DIR}/kaw_engine_check.stamp)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DLIST=${list_file} -DSOURCE_ROOT=${CMAKE_SOURCE_DIR} -DSTAMP=${stamp}
      -DDEPFILE=${stamp}.d -P ${script}
    DEPENDS ${script} ${list_file} ${all_sources}
    DEPFILE ${stamp}.d
    COMMENT "Checking that the engineering libraries include QtCore headers at most"
    VERBATIM)
  add_custom_target(kaw_engine_check ALL DEPENDS ${stamp})
  foreach(engine IN LISTS engines)
    get_target_property(type ${engine} TYPE)
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      add_dependencies(${engine} kaw_engine_check)
    endif()
  endforeach()
  if(KAW_BUILD_TESTS)
    add_test(NAME engine_libraries_qtcore_only
      COMMAND ${CMAKE_COMMAND} -DLIST=${list_file} -DSOURCE_ROOT=${CMAKE_SOURCE_DIR} -P ${script})
  endif()
endfunction()
