# Which linker links kaw, and the check that every program it links can be loaded.
#
# The loader write-protects a program's PT_GNU_RELRO range once its relocations are done, page by
# page, and a page of that range that no PT_LOAD segment maps makes the program refuse to start
# ("cannot apply additional memory protection after relocation: Cannot allocate memory"). mold
# before 2.4.0 (Debian 12 ships 1.10.1) starts the range at .tbss, and when the text ends in the
# last bytes of a page that .tbss address lies on a page of its own, mapped by no segment: about
# one program in 500 by the luck of its size, and so of the checkout's path in its __FILE__
# strings. mold is used from 2.4.0 on; otherwise lld, which links the sanitizer-built test programs
# in about a third of the default linker's time (the install script installs it); without either
# the default linker does the job.

# kaw_choose_linker(): sets KAW_LINKER_FLAG (empty for the default linker) and adds it to every link.
function(kaw_choose_linker)
  set(flag "")
  find_program(KAW_MOLD mold)
  if(KAW_MOLD)
    execute_process(COMMAND ${KAW_MOLD} --version OUTPUT_VARIABLE out ERROR_QUIET)
    if(out MATCHES "mold ([0-9]+\\.[0-9]+\\.[0-9]+)" AND CMAKE_MATCH_1 VERSION_GREATER_EQUAL 2.4.0)
      set(flag -fuse-ld=mold)
    endif()
  endif()
  if(NOT flag)
    find_program(KAW_LLD ld.lld)
    if(KAW_LLD)
      set(flag -fuse-ld=lld)
    endif()
  endif()
  if(flag)
    add_link_options(${flag})
  endif()
  set(KAW_LINKER_FLAG "${flag}" PARENT_SCOPE)
endfunction()

# kaw_add_loadable_check(): the test `programs_load`, run once every target exists: each program
# and shared library of the build keeps its RELRO pages inside loaded segments, and small probes
# linked by the same linker, with their text ending at each of the last bytes of a page, do too
# and start (cmake/CheckLoadablePrograms.cmake).
function(kaw_add_loadable_check)
  if(NOT KAW_BUILD_TESTS)
    return()
  endif()
  _kaw_targets_below(${CMAKE_SOURCE_DIR} targets)
  set(files)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type MATCHES "^(EXECUTABLE|SHARED_LIBRARY|MODULE_LIBRARY)$")
      string(APPEND files "$<TARGET_FILE:${target}>\n")
    endif()
  endforeach()
  set(list_file ${CMAKE_BINARY_DIR}/loadable_programs.txt)
  file(GENERATE OUTPUT ${list_file} CONTENT "${files}")
  add_test(NAME programs_load COMMAND ${CMAKE_COMMAND}
    -DPROGRAM_LIST=${list_file} -DREADELF=${CMAKE_READELF} -DCC=${CMAKE_C_COMPILER}
    "-DLINKER_FLAG=${KAW_LINKER_FLAG}" -DPROBE_SOURCE=${CMAKE_SOURCE_DIR}/cmake/probe/relro_probe.c
    -DWORK_DIR=${CMAKE_BINARY_DIR}/relro_probe
    -P ${CMAKE_SOURCE_DIR}/cmake/CheckLoadablePrograms.cmake)
endfunction()
