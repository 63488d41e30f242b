if(TARGET xvm_widgets)
    xvm_add_fuzzer(saved_setting SOURCES fuzz_saved_setting.cpp LIBS xvm_widgets)
endif()
