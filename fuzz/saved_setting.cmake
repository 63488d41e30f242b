if(TARGET xvm_app)
    xvm_add_fuzzer(saved_setting SOURCES fuzz_saved_setting.cpp LIBS xvm_app)
endif()
