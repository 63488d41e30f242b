if(TARGET xvm_admin)
    xvm_add_fuzzer(announcements SOURCES fuzz_announcements.cpp LIBS xvm_admin)
endif()
