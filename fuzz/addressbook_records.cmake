xvm_add_fuzzer(addressbook_records SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_addressbook_records.cpp
    LIBS xvm_addressbook xvm_core)
