# kaw_psuproject: the ".psu" project file as a value, its reader and writer. QtCore only.
add_library(kaw_psuproject STATIC PsuProject.cpp PsuProject.h)
target_link_libraries(kaw_psuproject PUBLIC kaw_fluids kaw_shell kaw_platform_core Qt6::Core)
kaw_add_test(psu_project_test SOURCES tests/psu_project_test.cpp LIBS kaw_psuproject)

# The incompressible pipe-sizing window with its dialogs (output preferences, about boxes, search
# results); it maps its controls to and from the project value.
add_library(kaw_psuwindow STATIC
  PSU_PipeForm.cpp PSU_PipeForm.h
  PSU_ProjectFile.cpp PSU_ResultsOutput.cpp PSU_Menus.cpp
  PSU_OutputPrefForm.cpp PSU_OutputPrefForm.h
  PSU_AboutForm.cpp PSU_AboutForm.h)
target_link_libraries(kaw_psuwindow PUBLIC kaw_psuproject kaw_pipepanel kaw_pipe kaw_shellwin kaw_platform kaw_shellui kaw_shell
  kaw_units_ui kaw_units kaw_fluids Qt6::Widgets Qt6::PrintSupport)

if(KAW_BUILD_TESTS)
  kaw_add_test(psu_window_test SOURCES tests/psu_window_test.cpp LIBS kaw_psuwindow kaw_launcher kaw_platform_testing)
  set_property(TEST psu_window_test APPEND PROPERTY ENVIRONMENT "KAW_SCREENSHOT_DIR=${CMAKE_BINARY_DIR}/screenshots")
  kaw_add_test(psu_dialogs_test SOURCES tests/psu_dialogs_test.cpp LIBS kaw_psuwindow kaw_platform_testing)
endif()
