xvm_add_fuzzer(strings SOURCES fuzz_strings.cpp LIBS xvm_core)
