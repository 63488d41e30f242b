# The connection log's view: 100,000 entries from four threads, against
# QPlainTextEdit::appendPlainText of the same lines.
if(TARGET xvm_settings_ui)
    xvm_add_bench(eventlog-view SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_eventlogview.cpp LIBS xvm_settings_ui)
endif()
