if(TARGET xvm_options)
    xvm_add_fuzzer(options SOURCES fuzz_options.cpp LIBS xvm_options)
    # The attribute sorting of the tests' document comparisons (header only).
    target_include_directories(fuzz_options PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
endif()
