# The clip is made from the test peers' synthetic desktop.
if(TARGET xvm_peerlib)
    xvm_add_bench(vp8 SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_vp8.cpp LIBS xvm_screen xvm_peerlib)
endif()
