xvm_add_fuzzer(server_accounts SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_server_accounts.cpp LIBS xvm_syncserver)
