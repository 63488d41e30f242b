if(TARGET xvm_screen_ui)
    xvm_add_fuzzer(render_sink SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_render_sink.cpp LIBS xvm_screen_ui)
endif()
