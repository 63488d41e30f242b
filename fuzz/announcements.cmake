if(TARGET xvm_admin)
    xvm_add_fuzzer(announcements SOURCES fuzz_announcements.cpp LIBS xvm_admin)
    xvm_add_fuzzer(announcement_sync SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_announcement_sync.cpp LIBS xvm_admin)
endif()
