# One interface target that carries warnings, sanitizer flags and shared definitions.
add_library(xvm_build_flags INTERFACE)
target_compile_options(xvm_build_flags INTERFACE -Wall -Wextra)
target_compile_definitions(xvm_build_flags INTERFACE
    ASIO_STANDALONE
    ASIO_NO_DEPRECATED)

if(ASAN)
    set(_san -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_compile_options(xvm_build_flags INTERFACE ${_san})
    target_link_options(xvm_build_flags INTERFACE ${_san})
endif()

option(XVM_LIBFUZZER "Build the fuzz targets with libFuzzer (needs clang)" OFF)
if(XVM_LIBFUZZER)
    set(_fz -fsanitize=address,undefined,fuzzer-no-link -fno-omit-frame-pointer)
    target_compile_options(xvm_build_flags INTERFACE ${_fz})
    target_link_options(xvm_build_flags INTERFACE -fsanitize=address,undefined)
endif()
