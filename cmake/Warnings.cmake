# One interface target that carries warnings, sanitizer flags and shared definitions.
add_library(xvm_build_flags INTERFACE)
target_compile_options(xvm_build_flags INTERFACE -Wall -Wextra)
target_compile_definitions(xvm_build_flags INTERFACE
    ASIO_STANDALONE
    ASIO_NO_DEPRECATED)

# CI builds with warnings as errors (scripts/test turns this on), so a
# warning cannot slip into main; a local build only shows them.
option(XVM_WERROR "Treat compiler warnings as errors" OFF)
if(XVM_WERROR)
    target_compile_options(xvm_build_flags INTERFACE -Werror)
endif()

if(ASAN)
    set(_san -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_compile_options(xvm_build_flags INTERFACE ${_san})
    target_link_options(xvm_build_flags INTERFACE ${_san})
endif()

# The thread build (scripts/build tsan) runs chosen tests for data races;
# ThreadSanitizer cannot share a program with AddressSanitizer.
if(TSAN)
    if(ASAN)
        message(FATAL_ERROR "TSAN and ASAN cannot be combined")
    endif()
    set(_tsan -fsanitize=thread -fno-omit-frame-pointer)
    # asio's fenced blocks use std::atomic_thread_fence, which the sanitizer
    # does not model (GCC warns about each); asio's queues order the
    # handlers with mutexes as well, which it does see.
    target_compile_options(xvm_build_flags INTERFACE ${_tsan} $<$<CXX_COMPILER_ID:GNU>:-Wno-tsan>)
    target_link_options(xvm_build_flags INTERFACE ${_tsan})
endif()

# A fuzz build stops at the first finding of either sanitizer, so that
# libFuzzer keeps the input; undefined behaviour would otherwise only print.
option(XVM_LIBFUZZER "Build the fuzz targets with libFuzzer (needs clang)" OFF)
if(XVM_LIBFUZZER)
    set(_fz -fsanitize=address,undefined,fuzzer-no-link -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_compile_options(xvm_build_flags INTERFACE ${_fz})
    target_link_options(xvm_build_flags INTERFACE -fsanitize=address,undefined -fno-sanitize-recover=undefined)
endif()

# The builds that exist to find faults (the sanitizer build the tests run in
# a second time, and the fuzz build) check the standard library's
# preconditions as well: an index past the end of a vector, an empty
# optional or a front() of an empty container then stop the program instead
# of reading past memory that ASan cannot see.
if(ASAN OR XVM_LIBFUZZER)
    set(_xvm_checked_stdlib ON)
else()
    set(_xvm_checked_stdlib OFF)
endif()
option(XVM_CHECKED_STDLIB "Define _GLIBCXX_ASSERTIONS" ${_xvm_checked_stdlib})
if(XVM_CHECKED_STDLIB)
    target_compile_definitions(xvm_build_flags INTERFACE _GLIBCXX_ASSERTIONS)
endif()
