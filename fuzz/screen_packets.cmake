if(TARGET xvm_screen)
    xvm_add_fuzzer(screen_packets SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_screen_packets.cpp LIBS xvm_screen xvm_testsupport_network)
endif()
