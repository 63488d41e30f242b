if(TARGET xvm_app)
    xvm_add_bench(tree SOURCES bench_tree.cpp LIBS xvm_app)
endif()
