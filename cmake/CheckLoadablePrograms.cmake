# cmake -DPROGRAM_LIST=<file> -DREADELF=<readelf> -DCC=<c compiler> -DLINKER_FLAG=<-fuse-ld=...>
#       -DPROBE_SOURCE=<relro_probe.c> -DWORK_DIR=<dir> -P CheckLoadablePrograms.cmake
#
# Fails when a program or shared library would be refused by the loader for its layout: after
# relocation the loader write-protects the PT_GNU_RELRO range from the page its start lies on up
# to the page its end lies on, and a page of it that no PT_LOAD segment maps fails to start the
# program. Two checks:
#   - every program and shared library of the build named in PROGRAM_LIST;
#   - probes linked by the build's linker, their text ending at each of the last 32 bytes of a
#     page, where a linker that starts the range at .tbss lays it on a page of its own: each must
#     keep its range inside loaded segments and start. Whether a program of the build meets that
#     layout depends on its exact size, so a sound build alone does not show a sound linker.
cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND getconf PAGESIZE OUTPUT_VARIABLE page OUTPUT_STRIP_TRAILING_WHITESPACE
  RESULT_VARIABLE page_status)
if(NOT page_status EQUAL 0 OR NOT page MATCHES "^[0-9]+$")
  set(page 4096)
endif()

# The segments of <file>: <out>_loads (start;end pairs of the PT_LOAD segments in memory) and
# <out>_relro (start;end, empty without one).
function(read_segments file out)
  execute_process(COMMAND ${READELF} -lW ${file} OUTPUT_VARIABLE text RESULT_VARIABLE status ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${READELF} could not read ${file}: ${err}")
  endif()
  string(REPLACE "\n" ";" lines "${text}")
  set(loads)
  set(relro)
  foreach(line IN LISTS lines)
    if(line MATCHES "^ *(LOAD|GNU_RELRO) +0x[0-9a-fA-F]+ +(0x[0-9a-fA-F]+) +0x[0-9a-fA-F]+ +0x[0-9a-fA-F]+ +(0x[0-9a-fA-F]+)")
      math(EXPR start "${CMAKE_MATCH_2}")
      math(EXPR end "${CMAKE_MATCH_2} + ${CMAKE_MATCH_3}")
      if(CMAKE_MATCH_1 STREQUAL "LOAD")
        list(APPEND loads ${start} ${end})
      else()
        set(relro ${start} ${end})
      endif()
    endif()
  endforeach()
  set(${out}_loads ${loads} PARENT_SCOPE)
  set(${out}_relro ${relro} PARENT_SCOPE)
endfunction()

# <out>: the first RELRO page of <file> that no loaded segment maps, as hex, or empty.
function(unmapped_relro_page file out)
  read_segments(${file} seg)
  set(${out} "" PARENT_SCOPE)
  if(NOT seg_relro)
    return()
  endif()
  list(GET seg_relro 0 relro_start)
  list(GET seg_relro 1 relro_end)
  math(EXPR first "${relro_start} / ${page} * ${page}")
  math(EXPR last "${relro_end} / ${page} * ${page}")   # protected up to, not including, this page
  set(p ${first})
  while(p LESS last)
    set(mapped OFF)
    set(loads ${seg_loads})
    while(loads)
      list(POP_FRONT loads lo hi)
      math(EXPR lo "${lo} / ${page} * ${page}")
      math(EXPR hi "(${hi} + ${page} - 1) / ${page} * ${page}")
      math(EXPR p_end "${p} + ${page}")
      if(p GREATER_EQUAL lo AND p_end LESS_EQUAL hi)
        set(mapped ON)
        break()
      endif()
    endwhile()
    if(NOT mapped)
      math(EXPR hex "${p}" OUTPUT_FORMAT HEXADECIMAL)
      set(${out} ${hex} PARENT_SCOPE)
      return()
    endif()
    math(EXPR p "${p} + ${page}")
  endwhile()
endfunction()

set(problems)

file(STRINGS "${PROGRAM_LIST}" programs)
set(checked 0)
foreach(program IN LISTS programs)
  if(NOT EXISTS "${program}")
    continue()   # a target the run did not build
  endif()
  unmapped_relro_page("${program}" page_hex)
  if(page_hex)
    list(APPEND problems "${program}: its RELRO page ${page_hex} lies in no loaded segment, so the loader refuses to start it")
  endif()
  math(EXPR checked "${checked} + 1")
endforeach()
if(checked EQUAL 0)
  list(APPEND problems "no program of ${PROGRAM_LIST} was found built")
endif()

# The probes: where the text of the first ends, then each of the last 32 bytes of a page.
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
function(link_probe pad out)
  set(exe "${WORK_DIR}/probe_${pad}")
  execute_process(COMMAND ${CC} -O1 -DPAD=${pad} ${LINKER_FLAG} "${PROBE_SOURCE}" -o "${exe}"
    RESULT_VARIABLE status OUTPUT_VARIABLE log ERROR_VARIABLE log)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "the probe did not link with '${LINKER_FLAG}': ${log}")
  endif()
  set(${out} "${exe}" PARENT_SCOPE)
endfunction()
function(text_end exe out)
  execute_process(COMMAND ${READELF} -lW ${exe} OUTPUT_VARIABLE text)
  string(REGEX MATCH "LOAD +0x[0-9a-fA-F]+ +(0x[0-9a-fA-F]+) +0x[0-9a-fA-F]+ +0x[0-9a-fA-F]+ +(0x[0-9a-fA-F]+) +R E" _ "${text}")
  if(NOT CMAKE_MATCH_1)
    message(FATAL_ERROR "no executable segment in ${exe}")
  endif()
  math(EXPR end "${CMAKE_MATCH_1} + ${CMAKE_MATCH_2}")
  set(${out} ${end} PARENT_SCOPE)
endfunction()

link_probe(1 first)
text_end(${first} first_end)
math(EXPR base "${first_end} % ${page}")
set(offset 1)
while(offset LESS_EQUAL 32)
  math(EXPR pad "((${page} - ${offset} - ${base}) % ${page} + ${page}) % ${page} + 1")
  link_probe(${pad} exe)
  unmapped_relro_page("${exe}" page_hex)
  if(page_hex)
    list(APPEND problems "the linker ('${LINKER_FLAG}') lays out a program whose text ends ${offset} bytes before a page's end with its RELRO page ${page_hex} in no loaded segment")
  endif()
  execute_process(COMMAND "${exe}" RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    string(STRIP "${err}" err)
    list(APPEND problems "a probe linked by '${LINKER_FLAG}' with its text ending ${offset} bytes before a page's end does not start: ${err}")
  endif()
  math(EXPR offset "${offset} + 1")
endwhile()

if(problems)
  list(JOIN problems "\n  " text)
  message(FATAL_ERROR "Programs the loader would refuse:\n  ${text}")
endif()
message(STATUS "${checked} programs and libraries, and 32 probes linked by '${LINKER_FLAG}', keep their RELRO pages in loaded segments")
