# Start-up of the viewer to its main window, against a minimal Qt Widgets
# program that does the same.
if(TARGET xvm-viewer)
    add_executable(startup_reference startup_reference.cpp)
    target_link_libraries(startup_reference PRIVATE Qt6::Widgets xvm_build_flags)
    xvm_add_bench(startup SOURCES bench_startup.cpp LIBS xvm_session)
    target_compile_definitions(bench_startup PRIVATE
        XVM_VIEWER_BINARY="$<TARGET_FILE:xvm-viewer>"
        XVM_REFERENCE_BINARY="$<TARGET_FILE:startup_reference>")
    add_dependencies(bench_startup xvm-viewer startup_reference)
endif()
