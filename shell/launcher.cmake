# kaw_shellwin: the shell's windows and services that tool windows may use too: product strings
# and version texts, the name dialog, the about box, the tool registry and the window services of
# start-up.
add_library(kaw_shellwin STATIC
  Version.cpp Version.h
  ShellServices.cpp ShellServices.h
  ToolRegistry.cpp ToolRegistry.h
  NameDialog.cpp NameDialog.h
  AboutBox.cpp AboutBox.h)
target_link_libraries(kaw_shellwin PUBLIC kaw_shellui kaw_shell kaw_platform Qt6::Widgets Qt6::Svg)
qt_add_resources(kaw_shellwin kaw_images
  PREFIX "/images"
  BASE "${CMAKE_SOURCE_DIR}/data/images"
  FILES
    "${CMAKE_SOURCE_DIR}/data/images/logo.svg"
    "${CMAKE_SOURCE_DIR}/data/images/compressible.svg"
    "${CMAKE_SOURCE_DIR}/data/images/friction.svg"
    "${CMAKE_SOURCE_DIR}/data/images/heattransfer.svg"
    "${CMAKE_SOURCE_DIR}/data/images/incompressible.svg"
    "${CMAKE_SOURCE_DIR}/data/images/flowmeter.svg"
    "${CMAKE_SOURCE_DIR}/data/images/reynolds.svg"
    "${CMAKE_SOURCE_DIR}/data/images/flowmap.svg"
    "${CMAKE_SOURCE_DIR}/data/images/units.svg")

if(KAW_BUILD_TESTS)
  kaw_add_test(name_dialog_test SOURCES tests/name_dialog_test.cpp LIBS kaw_shellwin kaw_platform_testing)
  kaw_add_test(about_box_test SOURCES tests/about_box_test.cpp LIBS kaw_shellwin)
endif()
