xvm_add_fuzzer(vpx_decode SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_vpx_decode.cpp LIBS xvm_screen)
xvm_add_fuzzer(bmp32 SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_bmp32.cpp LIBS xvm_screen)
xvm_add_fuzzer(frame_records SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_frame_records.cpp LIBS xvm_screen)
xvm_add_fuzzer(screen_opening SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_screen_opening.cpp
    LIBS xvm_screen xvm_testsupport_network)
