xvm_add_fuzzer(fingerprint SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_fingerprint.cpp LIBS xvm_core)
