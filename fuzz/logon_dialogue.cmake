xvm_add_fuzzer(logon_dialogue SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_logon_dialogue.cpp LIBS xvm_session)
