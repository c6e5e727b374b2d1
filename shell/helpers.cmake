# kaw_shell: program-wide variables, control file and search paths, keyword-file reader,
# number parsing and formatting, validation and text helpers. QtCore only.
add_library(kaw_shell STATIC
  Global.cpp Global.h
  PathObj.cpp PathObj.h
  Files.cpp Files.h
  Numbers.cpp NumberFormat.cpp Numbers.h detail/Decimal.h
  RecordFields.cpp RecordFields.h
  TextHelpers.cpp TextHelpers.h
  KeywordFile.cpp KeywordFile.h
  ControlFile.cpp ControlFile.h
  FixedTexts.cpp FixedTexts.h
  AtomicSave.cpp AtomicSave.h)
target_link_libraries(kaw_shell PUBLIC kaw_platform_core Qt6::Core)

kaw_add_test(shell_numbers_test SOURCES tests/numbers_test.cpp LIBS kaw_shell)
kaw_add_test(shell_format_test SOURCES tests/format_test.cpp LIBS kaw_shell)
kaw_add_test(shell_fields_test SOURCES tests/fields_test.cpp LIBS kaw_shell)
kaw_add_test(shell_record_reader_test SOURCES tests/record_reader_test.cpp LIBS kaw_shell)
kaw_add_test(shell_text_helpers_test SOURCES tests/text_helpers_test.cpp LIBS kaw_shell)
kaw_add_test(shell_keyword_file_test SOURCES tests/keyword_file_test.cpp LIBS kaw_shell)
kaw_add_test(shell_control_file_test SOURCES tests/control_file_test.cpp LIBS kaw_shell)
kaw_add_test(shell_fixed_texts_test SOURCES tests/fixed_texts_test.cpp LIBS kaw_shell)
kaw_add_test(shell_atomic_save_test SOURCES tests/atomic_save_test.cpp LIBS kaw_shell)

# kaw_shellui: the widget-facing helpers (entry validation, frames, placement, list look-ups,
# help topics, messages, calculator) over kaw_shell and the platform services.
add_library(kaw_shellui STATIC ui/WindowHelpers.cpp ui/WindowHelpers.h)
target_link_libraries(kaw_shellui PUBLIC kaw_shell kaw_platform)

if(KAW_BUILD_TESTS)
  kaw_add_test(shell_window_helpers_test SOURCES tests/window_helpers_test.cpp LIBS kaw_shellui kaw_platform_testing)
endif()
