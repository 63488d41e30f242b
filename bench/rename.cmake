if(TARGET xvm_app)
    xvm_add_bench(rename SOURCES bench_rename.cpp LIBS xvm_app)
endif()
