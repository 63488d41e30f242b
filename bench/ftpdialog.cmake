# The copy dialog: the 1 GiB download through the dialog (its tick and log
# drain running) against the same download by a task alone.
if(TARGET xvm_filetransfer_ui AND TARGET xvm_seamfixture AND TARGET xvm_ftptestsupport)
    xvm_add_bench(ftp-dialog SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_ftpdialog.cpp
        LIBS xvm_filetransfer_ui xvm_seamfixture xvm_ftptestsupport)
endif()
