xvm_add_fuzzer(clipboard_answers SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_clipboard_answers.cpp LIBS xvm_clipboard)
xvm_add_fuzzer(placeholder_names SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_placeholder_names.cpp LIBS xvm_clipboard)
xvm_add_fuzzer(placeholder_sets SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_placeholder_sets.cpp LIBS xvm_clipboard)
