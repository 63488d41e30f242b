# Latency of a mouse move from the render frame to the test Host, against a
# plain loopback ping-pong.
if(TARGET xvm_screen_ui AND TARGET xvm_testhost AND TARGET xvm_channeltestsupport)
    xvm_add_bench(input SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_input.cpp
        LIBS xvm_screen_ui xvm_testhost xvm_channeltestsupport)
endif()
