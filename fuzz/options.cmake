if(TARGET xvm_options)
    xvm_add_fuzzer(options SOURCES fuzz_options.cpp LIBS xvm_options)
endif()
