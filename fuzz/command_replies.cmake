xvm_add_fuzzer(command_replies SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_command_replies.cpp LIBS xvm_session)
