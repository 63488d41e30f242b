if(TARGET xvm_app)
    xvm_add_bench(treeicons SOURCES bench_treeicons.cpp LIBS xvm_app xvm_resources)
endif()
