# A large `cat` in the test Host's shell through the terminal channel, task
# and surface, against the same `cat` into a local pseudo-terminal and a
# tight libvterm loop on the same bytes.
if(TARGET xvm_terminaltestsupport)
    xvm_add_bench(terminal SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_terminal.cpp
        LIBS xvm_terminaltestsupport PkgConfig::VTERM util)
endif()
# The same `cat` into a terminal view that paints as in the window, against
# the same `cat` into a surface without a view.
if(TARGET xvm_terminaltestsupport AND TARGET xvm_terminal_ui)
    xvm_add_bench(terminal-view SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_terminal.cpp
        LIBS xvm_terminaltestsupport xvm_terminal_ui Qt6::Test PkgConfig::VTERM util)
    target_compile_definitions(bench_terminal-view PRIVATE XVM_BENCH_TERMINAL_VIEW)
endif()
