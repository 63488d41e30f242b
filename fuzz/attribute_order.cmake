xvm_add_fuzzer(attribute_order SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_attribute_order.cpp LIBS xvm_core)
