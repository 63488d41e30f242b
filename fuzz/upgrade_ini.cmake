if(TARGET xvm_admin)
    xvm_add_fuzzer(upgrade_ini SOURCES fuzz_upgrade_ini.cpp LIBS xvm_admin)
endif()
