xvm_add_fuzzer(decrypt SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_decrypt.cpp LIBS xvm_core)
