if(TARGET xvm_widgets)
    xvm_add_bench(treeicons SOURCES bench_treeicons.cpp LIBS xvm_widgets xvm_resources)
endif()
