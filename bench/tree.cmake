if(TARGET xvm_addressbook_ui)
    xvm_add_bench(tree SOURCES bench_tree.cpp LIBS xvm_addressbook_ui)
endif()
