xvm_add_bench(eventlog SOURCES bench_eventlog.cpp LIBS xvm_core)
