xvm_add_fuzzer(addressbook_file SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_addressbook_file.cpp LIBS xvm_session)
