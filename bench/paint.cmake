# Stretch painting of a 1080p back image, against QImage::scaled.
if(TARGET xvm_screen_ui AND TARGET xvm_peerlib)
    xvm_add_bench(paint SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_paint.cpp LIBS xvm_screen_ui xvm_peerlib)
endif()
