# Filling a 1 GiB placeholder set from files held in memory, against cp of
# the same bytes between two local files.
if(TARGET xvm_clipboard)
    xvm_add_bench(clip-fill SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_clipfill.cpp LIBS xvm_clipboard)
endif()
