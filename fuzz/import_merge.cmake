xvm_add_fuzzer(import_merge SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_import_merge.cpp LIBS xvm_session)
