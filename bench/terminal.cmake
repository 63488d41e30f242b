# A large `cat` in the test Host's shell through the terminal channel, task
# and surface, against the same `cat` into a local pseudo-terminal and a
# tight libvterm loop on the same bytes.
if(TARGET xvm_terminaltestsupport)
    xvm_add_bench(terminal SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_terminal.cpp
        LIBS xvm_terminaltestsupport PkgConfig::VTERM util)
endif()
