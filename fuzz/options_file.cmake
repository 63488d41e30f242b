xvm_add_fuzzer(options_file SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_options_file.cpp LIBS xvm_core)
