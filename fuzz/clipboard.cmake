xvm_add_fuzzer(clipboard_records SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_clipboard_records.cpp LIBS xvm_clipboard)
xvm_add_fuzzer(cf_html SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_cf_html.cpp LIBS xvm_clipboard)
xvm_add_fuzzer(clipboard_bitmap SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_clipboard_bitmap.cpp LIBS xvm_clipboard)
