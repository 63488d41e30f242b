if(TARGET xvm_addressbook_ui)
    xvm_add_bench(rename SOURCES bench_rename.cpp LIBS xvm_addressbook_ui)
endif()
