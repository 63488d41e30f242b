xvm_add_fuzzer(drop_payload SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_drop_payload.cpp LIBS xvm_addressbook_ui)
