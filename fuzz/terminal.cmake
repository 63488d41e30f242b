xvm_add_fuzzer(terminal_capabilities SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_terminal_capabilities.cpp LIBS xvm_terminal)
xvm_add_fuzzer(terminal_surface SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_terminal_surface.cpp LIBS xvm_terminal)
xvm_add_fuzzer(terminal_paste SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_terminal_paste.cpp LIBS xvm_terminal)
xvm_add_fuzzer(terminal_task SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_terminal_task.cpp LIBS xvm_terminal)
