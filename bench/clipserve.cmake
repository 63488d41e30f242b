# "R" requests of the clipboard files source over a 1 GiB offered file,
# against dd reading the same file.
if(TARGET xvm_clipboard)
    xvm_add_bench(clip-serve SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_clipserve.cpp LIBS xvm_clipboard)
endif()
