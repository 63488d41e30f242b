# The file manager's listings: a local folder of 100,000 entries against
# `ls -l`, a 20,000-entry remote listing against one XML reader pass.
if(TARGET xvm_filetransfer_ui AND TARGET xvm_seamfixture)
    xvm_add_bench(ftp-listing SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_ftplisting.cpp
        LIBS xvm_filetransfer_ui xvm_seamfixture)
endif()
