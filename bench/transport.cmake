if(TARGET xvm_network AND TARGET xvm_peerlib)
    xvm_add_bench(transport SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_transport.cpp LIBS xvm_network xvm_peerlib)
endif()
