xvm_add_fuzzer(relay_replies SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_relay_replies.cpp LIBS xvm_testsupport_network)
