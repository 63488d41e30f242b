xvm_add_bench(addressbook SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_addressbook.cpp
    LIBS xvm_addressbook xvm_core Qt6::Xml)
