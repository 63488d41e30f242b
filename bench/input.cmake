# Latency of a mouse move from the render frame to the test Host, against a
# plain loopback ping-pong.
if(TARGET xvm_frametestsupport)
    xvm_add_bench(input SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_input.cpp LIBS xvm_frametestsupport)
endif()
