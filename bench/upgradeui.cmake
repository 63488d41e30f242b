if(TARGET xvm_admin_ui)
    xvm_add_bench(upgrade-ui SOURCES bench_upgradeui.cpp LIBS xvm_admin_ui xvm_resources)
endif()
