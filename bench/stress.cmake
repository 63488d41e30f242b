# Forty connections' logons, commands and logoffs against the test Host while
# their book is edited, against the same loop on one connection.
if(TARGET xvm_testhost)
    xvm_add_bench(stress SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_stress.cpp
        LIBS xvm_session xvm_testhost xvm_testsupport)
endif()
