if(TARGET xvm_syncserver)
    xvm_add_fuzzer(server_frames SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_server_frames.cpp LIBS xvm_syncserver)
    xvm_add_fuzzer(version_reply SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_version_reply.cpp
        LIBS xvm_syncserver xvm_testsupport_network)
    xvm_add_fuzzer(server_book_content SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_server_book_content.cpp
        LIBS xvm_syncserver)
endif()
