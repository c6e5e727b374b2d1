# How the tree compiles in reasonable time. Under the sanitizers most of a kaw source file's
# compile time went to parsing the same Qt, GoogleTest and standard headers and to optimising
# window and test code that no test runs long enough to need it. kaw_tune_build() runs once, at
# the end of the top CMakeLists.txt, when every target exists, and sorts each target into a kind:
#
#   core      static libraries that reach QtCore only (the engineering libraries)
#   widgets   static libraries that reach QtWidgets (the windows, the platform layer)
#   tests     the test programs (kaw_add_test)
#   programs  the other programs that reach Qt: benchmarks and fuzz replays
#
# Targets without Qt (the two shared libraries, the elimination kernels, kaw_core) are left as
# they are.
#
# Precompiled headers (KAW_PRECOMPILED_HEADERS, default ON with GCC): each kind shares one set,
# built once by a small donor target and reused by every target of the kind. GCC uses it only
# where the target defines every macro the donor did, so each donor links the fewest modules of
# its kind and defines nothing of its own; a target that cannot use it still compiles correctly,
# from the headers themselves. Clang refuses a header made with other definitions instead of
# falling back, so the fuzz build (clang) goes without.
#
# Meta-object compiler: only targets with a class of their own that Qt's moc must see (Q_OBJECT,
# Q_GADGET or Q_NAMESPACE in a source or in the header beside it, the files automoc scans) keep
# AUTOMOC on. The others would compile an empty generated file each, with the precompiled
# header loaded for nothing.
#
# Optimisation in the sanitizer build: the engineering libraries and the programs keep -O1, the
# level the sanitizers are made for, since their tests and benchmarks run their numerics hard;
# window code and the test programs, which spend their time in Qt, compile at -O0. Every
# sanitizer checks code at -O0 as fully as at any level.

set(KAW_PCH_CORE_HEADERS
  <algorithm> <array> <cmath> <cstdint> <cstdlib> <functional> <limits> <memory> <optional> <span>
  <string> <utility> <vector>
  <QByteArray> <QDir> <QFile> <QFileInfo> <QHash> <QList> <QLocale> <QMap> <QString> <QStringList>)
set(KAW_PCH_WIDGETS_HEADERS ${KAW_PCH_CORE_HEADERS}
  <QAction> <QApplication> <QCheckBox> <QCloseEvent> <QComboBox> <QDialog> <QFont> <QGridLayout>
  <QGroupBox> <QHBoxLayout> <QImage> <QKeyEvent> <QLabel> <QLineEdit> <QListWidget> <QMainWindow>
  <QMenu> <QMenuBar> <QPainter> <QPixmap> <QPointer> <QPushButton> <QRadioButton> <QScrollBar>
  <QTabWidget> <QTimer> <QTreeWidget> <QVBoxLayout> <QWidget>)
# Every test program sees how GoogleTest prints a QString (as its text, where it printed the bytes
# "2-byte object <33-00>"): its header is in the tests' set, or included by the compiler into each
# of their sources without one. A test file that did not include it printed bytes, and one that did
# could take the other's copy of the printer from the linker. (CMake dates a set's header by its
# newest header, so a header added to a set must be newer than the set's last build to rebuild it.)
set(KAW_TESTS_COMMON_HEADER ${CMAKE_SOURCE_DIR}/platform/testing/QStringPrinter.h)
set(KAW_PCH_TESTS_HEADERS ${KAW_PCH_WIDGETS_HEADERS}
  <QSignalSpy> <QTemporaryDir> <QTest> <gtest/gtest.h> "${KAW_TESTS_COMMON_HEADER}")

# The Qt modules <target> reaches, itself or through our libraries, as module names (Core, ...).
function(_kaw_reached_qt_modules target out)
  kaw_qt_links(${target} links)
  set(modules)
  foreach(link IN LISTS links)
    string(REGEX REPLACE ".*::" "" module "${link}")
    list(APPEND modules ${module})
  endforeach()
  list(REMOVE_DUPLICATES modules)
  set(${out} ${modules} PARENT_SCOPE)
endfunction()

# The kind of <target> (see above), or "" for a target left as it is.
function(_kaw_target_kind target out)
  set(${out} "" PARENT_SCOPE)
  get_target_property(type ${target} TYPE)
  if(NOT type MATCHES "^(STATIC_LIBRARY|EXECUTABLE)$")
    return()
  endif()
  _kaw_reached_qt_modules(${target} modules)
  if(NOT "Core" IN_LIST modules)
    return()
  endif()
  get_target_property(test ${target} KAW_TEST_PROGRAM)
  if(type STREQUAL "EXECUTABLE")
    if(test)
      set(${out} tests PARENT_SCOPE)
    else()
      set(${out} programs PARENT_SCOPE)
    endif()
  elseif("Widgets" IN_LIST modules)
    set(${out} widgets PARENT_SCOPE)
  else()
    set(${out} core PARENT_SCOPE)
  endif()
endfunction()

function(_kaw_targets_below dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    _kaw_targets_below(${sub} below)
    list(APPEND targets ${below})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# Whether <target> has a source, or a header beside a source, that moc must see.
function(_kaw_needs_moc target out)
  get_target_property(sources ${target} SOURCES)
  get_target_property(dir ${target} SOURCE_DIR)
  set(${out} FALSE PARENT_SCOPE)
  foreach(source IN LISTS sources)
    if(source MATCHES "\\$<")
      set(${out} TRUE PARENT_SCOPE)  # a generated list: leave it to automoc
      return()
    endif()
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY "${dir}" OUTPUT_VARIABLE path)
    set(candidates "${path}")
    if(path MATCHES "\\.cpp$")
      string(REGEX REPLACE "\\.cpp$" ".h" header "${path}")
      list(APPEND candidates "${header}")
    endif()
    foreach(file IN LISTS candidates)
      if(EXISTS "${file}" AND NOT IS_DIRECTORY "${file}")
        file(STRINGS "${file}" found REGEX "Q_OBJECT|Q_GADGET|Q_NAMESPACE" LIMIT_COUNT 1)
        if(found)
          set(${out} TRUE PARENT_SCOPE)
          return()
        endif()
      endif()
    endforeach()
  endforeach()
endfunction()

# The optimisation level of a kind in the sanitizer build (empty: the build's own).
function(_kaw_apply_sanitizer_level target kind)
  if(KAW_SANITIZE AND kind MATCHES "^(widgets|tests)$")
    target_compile_options(${target} PRIVATE -O0)
  endif()
endfunction()

# The donor of a kind's precompiled headers: compiled like the kind's targets, linking the
# fewest modules of the kind.
function(_kaw_add_pch_donor kind)
  set(target kaw_pch_${kind})
  if(kind MATCHES "^(core|widgets)$")
    add_library(${target} STATIC ${CMAKE_SOURCE_DIR}/cmake/pch/donor.cpp)
  else()
    add_executable(${target} ${CMAKE_SOURCE_DIR}/cmake/pch/donor_main.cpp)
  endif()
  if(kind STREQUAL "core" OR kind STREQUAL "programs")
    target_link_libraries(${target} PRIVATE Qt6::Core)
  elseif(kind STREQUAL "widgets")
    target_link_libraries(${target} PRIVATE Qt6::Widgets)
  else()
    set_target_properties(${target} PROPERTIES KAW_TEST_PROGRAM TRUE)
    target_link_libraries(${target} PRIVATE Qt6::Widgets Qt6::Test GTest::gtest)
  endif()
  string(TOUPPER ${kind} upper)
  if(kind STREQUAL "programs")
    set(upper CORE)
  endif()
  target_precompile_headers(${target} PRIVATE ${KAW_PCH_${upper}_HEADERS})
  set_target_properties(${target} PROPERTIES AUTOMOC OFF EXCLUDE_FROM_ALL ON)
  _kaw_apply_sanitizer_level(${target} ${kind})
endfunction()

function(kaw_tune_build)
  set(kinds core widgets programs)
  if(KAW_BUILD_TESTS)
    list(APPEND kinds tests)
  endif()
  if(KAW_PRECOMPILED_HEADERS)
    foreach(kind IN LISTS kinds)
      _kaw_add_pch_donor(${kind})
    endforeach()
  endif()

  _kaw_targets_below(${CMAKE_SOURCE_DIR} targets)
  foreach(target IN LISTS targets)
    if(target MATCHES "^kaw_pch_")
      continue()
    endif()
    get_target_property(type ${target} TYPE)
    get_target_property(automoc ${target} AUTOMOC)
    if(automoc AND type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
      _kaw_needs_moc(${target} moc)
      if(NOT moc)
        set_target_properties(${target} PROPERTIES AUTOMOC OFF)
      endif()
    endif()
    _kaw_target_kind(${target} kind)
    if(NOT kind)
      continue()
    endif()
    _kaw_apply_sanitizer_level(${target} ${kind})
    if(KAW_PRECOMPILED_HEADERS)
      target_precompile_headers(${target} REUSE_FROM kaw_pch_${kind})
    elseif(kind STREQUAL "tests")
      target_compile_options(${target} PRIVATE -include ${KAW_TESTS_COMMON_HEADER})
    endif()
  endforeach()
endfunction()
