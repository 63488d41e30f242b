xvm_add_fuzzer(records SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_records.cpp LIBS xvm_core)
xvm_add_fuzzer(message_envelope SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_message_envelope.cpp LIBS xvm_core)
