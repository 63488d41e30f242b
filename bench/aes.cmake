xvm_add_bench(aes SOURCES bench_aes.cpp LIBS xvm_core)
