if(TARGET xvm_addressbook_ui)
    xvm_add_bench(drop SOURCES bench_drop.cpp LIBS xvm_addressbook_ui)
endif()
