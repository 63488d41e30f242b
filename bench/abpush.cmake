if(TARGET xvm_addressbook_ui)
    xvm_add_bench(ab-push SOURCES bench_abpush.cpp LIBS xvm_addressbook_ui)
endif()
