if(TARGET xvm_app)
    xvm_add_bench(ab-push SOURCES bench_abpush.cpp LIBS xvm_app)
endif()
