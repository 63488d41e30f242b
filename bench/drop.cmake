if(TARGET xvm_app)
    xvm_add_bench(drop SOURCES bench_drop.cpp LIBS xvm_app)
endif()
