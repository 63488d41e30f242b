# The file-transfer channel's readers (file headers, file chunks, the pre-init
# reply), the handlers of the download's and the upload's answers, the
# browse and remote-delete answers, and the stored bookmark list.
if(TARGET xvm_filetransfer)
    xvm_add_fuzzer(ftp_header SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_ftp_header.cpp LIBS xvm_filetransfer)
    xvm_add_fuzzer(ftp_chunk SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_ftp_chunk.cpp LIBS xvm_filetransfer)
    xvm_add_fuzzer(ftp_preinit SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_ftp_preinit.cpp
        LIBS xvm_filetransfer xvm_testsupport_network)
    xvm_add_fuzzer(ftp_download SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_ftp_download.cpp LIBS xvm_filetransfer)
    xvm_add_fuzzer(ftp_upload SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_ftp_upload.cpp LIBS xvm_filetransfer)
    xvm_add_fuzzer(ftp_browse_delete SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_ftp_browse_delete.cpp LIBS xvm_filetransfer)
    xvm_add_fuzzer(ftp_bookmarks SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_ftp_bookmarks.cpp LIBS xvm_filetransfer)
endif()
