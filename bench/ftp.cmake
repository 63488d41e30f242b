# File transfer over loopback against the test Host, 1 GiB each way, against
# openssl's AES-256-CBC and MD5 speeds and scp through a loopback sshd.
if(TARGET xvm_ftptestsupport)
    xvm_add_bench(ftp SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_ftp.cpp LIBS xvm_ftptestsupport)
endif()
