xvm_add_fuzzer(file_list SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_file_list.cpp LIBS xvm_clipboard)
xvm_add_fuzzer(serve_request SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_serve_request.cpp LIBS xvm_clipboard)
