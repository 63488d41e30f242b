# The file-transfer channel's readers: file headers and file chunks.
if(TARGET xvm_filetransfer)
    xvm_add_fuzzer(ftp_header SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_ftp_header.cpp LIBS xvm_filetransfer)
    xvm_add_fuzzer(ftp_chunk SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_ftp_chunk.cpp LIBS xvm_filetransfer)
endif()
