if(TARGET xvm_network)
    xvm_add_fuzzer(stream_blocks SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_stream_blocks.cpp LIBS xvm_testsupport_network)
    xvm_add_fuzzer(tls_turns SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_tls_turns.cpp LIBS xvm_testsupport_network)
endif()
