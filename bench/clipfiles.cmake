# Clipboard files both ways through a session window against the test Host:
# 100 MiB of files, against the file manager's download of the same files
# and a plain loopback socket.
if(TARGET xvm_windowtestsupport AND TARGET xvm_ftptestsupport)
    xvm_add_bench(clip-files SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_clipfiles.cpp
        LIBS xvm_windowtestsupport xvm_ftptestsupport Qt6::Network)
endif()
