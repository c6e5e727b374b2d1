# cmake -DSOURCE_ROOT=<tree> -P CheckIncludeFloors.cmake
#
# Fails when an include of the tree runs up the floors of the README's map: a folder includes
# only folders of lower floors (compound/ also fluids/ beside it), and a folder's root never its
# own ui/ windows. The tests and benchmarks of a folder (its tests/ and benchmarks/) and the fuzz
# harnesses and data tools stand above every floor, since a window test opens its tool from the
# launcher; nothing else includes their headers. The linear-system library stands apart and
# includes only itself. A folder with a CMakeLists.txt that the table does not name fails too.
cmake_minimum_required(VERSION 3.25)

set(floors core 1 platform 2 shell 3 units 4 steamlib 5 fluids 5 compound 5 pipe 6 pipesizing 7
  compressible 8 heattransfer 8 calculators 8 flowmap 8 app 9)
set(beside compound fluids)     # the one include between folders of one floor
set(apart linsolve)             # its own library for outside callers
set(above fuzz tools)           # harnesses and generators: above every floor
set(no_code data)

set(folders ${apart} ${above})
while(floors)
  list(POP_FRONT floors folder number)
  set(floor_${folder} ${number})
  list(APPEND folders ${folder})
endwhile()

set(problems)
file(GLOB tops LIST_DIRECTORIES true RELATIVE "${SOURCE_ROOT}" "${SOURCE_ROOT}/*")
foreach(top IN LISTS tops)
  if(EXISTS "${SOURCE_ROOT}/${top}/CMakeLists.txt" AND NOT top IN_LIST folders AND NOT top IN_LIST no_code)
    list(APPEND problems "${top}/ is on no floor of the README's map (and of this script)")
  endif()
endforeach()

set(files)
foreach(folder IN LISTS folders)
  file(GLOB_RECURSE found RELATIVE "${SOURCE_ROOT}" "${SOURCE_ROOT}/${folder}/*.h" "${SOURCE_ROOT}/${folder}/*.hpp"
    "${SOURCE_ROOT}/${folder}/*.cpp" "${SOURCE_ROOT}/${folder}/*.cc" "${SOURCE_ROOT}/${folder}/*.c")
  list(APPEND files ${found})
endforeach()

string(JOIN "|" folder_names ${folders})
foreach(file IN LISTS files)
  string(REGEX MATCH "^[^/]+" top "${file}")
  set(test_side OFF)
  if(file MATCHES "/(tests|benchmarks)/" OR top IN_LIST above)
    set(test_side ON)
  endif()
  file(STRINGS "${SOURCE_ROOT}/${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](${folder_names})/")
  foreach(line IN LISTS lines)
    string(REGEX MATCH "[<\"](([^/]+)/[^>\"]+)" _ "${line}")
    set(name "${CMAKE_MATCH_1}")
    set(to "${CMAKE_MATCH_2}")
    set(why)
    if(name MATCHES "/(tests|benchmarks)/")
      if(NOT test_side)
        set(why "a test's header")
      endif()
    elseif(test_side)
    elseif(to IN_LIST above)
      set(why "a harness's or tool's file")
    elseif(top IN_LIST apart OR to IN_LIST apart)
      if(NOT to STREQUAL top)
        set(why "across the apart library's wall")
      endif()
    elseif(to STREQUAL top)
      if(name MATCHES "^${top}/ui/" AND NOT file MATCHES "^${top}/ui/")
        set(why "the folder's windows from its root")
      endif()
    elseif(NOT floor_${to} LESS floor_${top} AND NOT "${top};${to}" STREQUAL "${beside}")
      set(why "floor ${floor_${to}} from floor ${floor_${top}}")
    endif()
    if(why)
      list(APPEND problems "${file} includes ${name}: ${why}")
    endif()
  endforeach()
endforeach()

if(problems)
  list(JOIN problems "\n  " text)
  message(FATAL_ERROR "An include runs up the floors of the tree (README, \"Map of the tree\"):\n  ${text}\n"
    "Move what both sides need to the lower floor, or let the higher one hand it down.")
endif()
list(LENGTH files count)
message(STATUS "The includes of ${count} files keep to the floors")
