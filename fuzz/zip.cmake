xvm_add_fuzzer(zip SOURCES fuzz_zip.cpp LIBS xvm_core ZLIB::ZLIB)
