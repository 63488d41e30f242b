xvm_add_bench(zstd SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_zstd.cpp LIBS xvm_core)
