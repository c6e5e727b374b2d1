# kaw_test_environment(<test> <home>): what every test runs in, whatever the machine or the person
# running it has set: the offscreen Qt platform at its fixed screen, the program folder of this
# build, a private per-user folder and home, the C locale, UTC, and no Qt scaling of the user's.
# The tests that are about a locale set it themselves. Under the sanitizers ASan does not follow
# __tls_get_addr: with the URW faces installed a library's dynamic TLS block came out of it as a
# range from 0x2152 to 0x800003254, and LeakSanitizer's scan of it ended every Qt test that draws
# text in "Tracer caught signal 11" after all its tests had passed (Debian 12's GCC 12 runtime
# with glibc 2.36); the static TLS and the threads' stacks are scanned as before. LeakSanitizer's
# suppressions file is named in quotes: the sanitizers split their options at spaces, and a
# checkout in a folder whose name holds one failed every test with "expected '=' in LSAN_OPTIONS".
# SUPPRESSIONS <file> names another copy of the file (the test of that quoting).
function(kaw_test_environment test home)
  cmake_parse_arguments(E "" "SUPPRESSIONS" "" ${ARGN})
  if(NOT E_SUPPRESSIONS)
    set(E_SUPPRESSIONS ${CMAKE_SOURCE_DIR}/cmake/lsan.supp)
  endif()
  set_tests_properties(${test} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;KAW_PROGRAM_DIR=${KAW_PROGRAM_DIR};KAW_USER_DIR=${home};KAW_SOURCE_DIR=${CMAKE_SOURCE_DIR};HOME=${home}/home;XDG_CONFIG_HOME=${home}/home/.config;XDG_DATA_HOME=${home}/home/.local/share;XDG_CACHE_HOME=${home}/home/.cache;LC_ALL=C.UTF-8;LANG=C.UTF-8;LANGUAGE=;TZ=UTC;ASAN_OPTIONS=intercept_tls_get_addr=0;LSAN_OPTIONS=suppressions=\"${E_SUPPRESSIONS}\":print_suppressions=0;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"
    ENVIRONMENT_MODIFICATION "QT_SCALE_FACTOR=unset:;QT_SCREEN_SCALE_FACTORS=unset:;QT_AUTO_SCREEN_SCALE_FACTOR=unset:;QT_ENABLE_HIGHDPI_SCALING=unset:;QT_FONT_DPI=unset:;QT_SCALE_FACTOR_ROUNDING_POLICY=unset:;QT_STYLE_OVERRIDE=unset:;QT_QPA_PLATFORMTHEME=unset:")
endfunction()

# kaw_add_test(<name> SOURCES <files...> LIBS <targets...>)
# One GoogleTest executable, registered with CTest. Tests run headless (offscreen Qt platform)
# with the program folder of this build and a private per-user folder. A test includes headers by
# folder name, its own test-support headers too ("pipe/tests/PipeTestSupport.h").
function(kaw_add_test name)
  if(NOT KAW_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(T "" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  # KAW_TEST_PROGRAM: the kind of target it is (cmake/KawBuildSpeed.cmake).
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests KAW_TEST_PROGRAM TRUE)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${T_LIBS} kaw_testmain GTest::gtest)
  add_test(NAME ${name} COMMAND ${name})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 600)
  endif()
  set_tests_properties(${name} PROPERTIES TIMEOUT ${T_TIMEOUT})
  kaw_test_environment(${name} ${CMAKE_BINARY_DIR}/testhome/${name})
  add_dependencies(${name} kaw_data)
endfunction()

# kaw_test_in_both_faces(<stem>_test [CASES <filter>] [LARGER_FONT]): the test once with each
# general face of the platform, set as on a user's machine: the run's font set-up (FONTCONFIG_FILE,
# one of platform/testing/*-general-face.conf) puts the face first for sans-serif, and
# KAW_EXPECT_GENERAL_FACE names it for the fixture's RequireIntendedFace (app/testing/LayoutChecks.h),
# which skips a run whose face is not installed. <stem>_test runs with DejaVu Sans and
# <stem>_noto_test, the same program, with Noto Sans. With CASES (a GoogleTest filter) only those
# cases of the program run in the two faces, as <stem>_dejavu_test and <stem>_noto_test, and
# <stem>_test runs the others in the machine's own face. With LARGER_FONT they run in both faces
# again on desktops set to a larger general font (KAW_GENERAL_FONT_POINTS, which the tests' main
# applies as a desktop's font settings do): at 11 pt on a screen scaled by 1.25, about a font DPI of
# 120, as <stem>_larger_font_test and <stem>_larger_font_noto_test, and at 12 pt on a screen scaled
# by 1.5 as <stem>_largest_font_test and <stem>_largest_font_noto_test (kaw_test_at_larger_font).
function(kaw_test_in_both_faces test)
  if(NOT KAW_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(F "LARGER_FONT" "CASES" "" ${ARGN})
  string(REGEX REPLACE "_test$" "" stem "${test}")
  if(F_CASES)
    set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT "GTEST_FILTER=-${F_CASES}")
    set(dejavu ${stem}_dejavu_test)
    set(arguments --gtest_filter=${F_CASES})
  else()
    set(dejavu ${test})
    set(arguments)
  endif()
  kaw_test_in_face(${test} ${dejavu} dejavu ${arguments})
  kaw_test_in_face(${test} ${stem}_noto_test noto ${arguments})
  if(F_LARGER_FONT)
    foreach(size "larger_font;11;1.25" "largest_font;12;1.5")
      list(GET size 0 name)
      list(GET size 1 points)
      list(GET size 2 scale)
      kaw_test_at_larger_font(${test} ${stem}_${name}_test dejavu ${points} ${scale} ${arguments})
      kaw_test_at_larger_font(${test} ${stem}_${name}_noto_test noto ${points} ${scale} ${arguments})
    endforeach()
  endif()
endfunction()

# kaw_test_in_face(<test> <entry> <face> [arguments...]): <test> run as <entry>, with the given
# arguments (a --gtest_filter), on a desktop whose general face is <face> (dejavu: DejaVu Sans,
# noto: Noto Sans): the run's font set-up platform/testing/<face>-general-face.conf puts the face
# first for sans-serif, and KAW_EXPECT_GENERAL_FACE names it. An <entry> that is <test> itself
# gets only the face; any other is a test of its own, in the test's environment and with its timeout.
function(kaw_test_in_face test entry face)
  if(NOT KAW_BUILD_TESTS)
    return()
  endif()
  if(face STREQUAL "dejavu")
    set(family "DejaVu Sans")
  elseif(face STREQUAL "noto")
    set(family "Noto Sans")
  else()
    message(FATAL_ERROR "kaw_test_in_face(${entry}): no font set-up for the face '${face}' (dejavu or noto)")
  endif()
  if(NOT entry STREQUAL test)
    get_test_property(${test} TIMEOUT timeout)
    add_test(NAME ${entry} COMMAND ${test} ${ARGN})
    kaw_test_environment(${entry} ${CMAKE_BINARY_DIR}/testhome/${entry})
    set_tests_properties(${entry} PROPERTIES TIMEOUT ${timeout})
  endif()
  set_property(TEST ${entry} APPEND PROPERTY ENVIRONMENT
    "FONTCONFIG_FILE=${CMAKE_SOURCE_DIR}/platform/testing/${face}-general-face.conf" "KAW_EXPECT_GENERAL_FACE=${family}")
endfunction()

# kaw_test_at_larger_font(<test> <entry> <face> <points> <scale> [arguments...]): <test> run once
# more as <entry> in <face> (kaw_test_in_face) with its general font at <points>
# (KAW_GENERAL_FONT_POINTS) on a screen scaled by <scale> (QT_SCALE_FACTOR).
function(kaw_test_at_larger_font test entry face points scale)
  if(NOT KAW_BUILD_TESTS)
    return()
  endif()
  kaw_test_in_face(${test} ${entry} ${face} ${ARGN})
  set_property(TEST ${entry} APPEND PROPERTY ENVIRONMENT "KAW_GENERAL_FONT_POINTS=${points}")
  # After the environment's unset of the user's scaling.
  set_property(TEST ${entry} APPEND PROPERTY ENVIRONMENT_MODIFICATION "QT_SCALE_FACTOR=set:${scale}")
endfunction()

# kaw_add_benchmark(<name> SOURCES <files...> LIBS <targets...>): a Google Benchmark executable
# (not run by CTest; run it by hand from build/benchmarks).
function(kaw_add_benchmark name)
  if(NOT KAW_BUILD_BENCHMARKS)
    return()
  endif()
  cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${B_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/benchmarks)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${B_LIBS} benchmark::benchmark benchmark::benchmark_main)
endfunction()
