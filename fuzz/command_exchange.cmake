xvm_add_fuzzer(command_exchange SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_command_exchange.cpp
    LIBS xvm_testsupport_network xvm_session)
