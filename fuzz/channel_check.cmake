xvm_add_fuzzer(channel_check SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_channel_check.cpp LIBS xvm_testsupport_network)
