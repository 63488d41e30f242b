# Each library exports only its own headers. At configure time they are
# linked into an include root of the library's own in the build tree,
#
#     <build>/include/<target>/<folder>/<header>.h
#
# where <folder> is the library's folder below the repository root
# ("core", "session/ui", "widgets"), and that root is the library's
# public include folder. Sources keep the readable form "folder/file.h"; an
# include of a library that a target does not link (directly or through the
# libraries it links) finds no file and fails to build, so the layering is
# checked by every compile. Headers of the library's own folder that are not
# in its source lists are not exported: list every header.
#
# FLAT puts the headers at the root itself ("file.h"): the test support,
# test peer and benchmark libraries, whose headers are included that way.
function(xvm_export_headers target)
    cmake_parse_arguments(E "FLAT" "" "" ${ARGN})
    get_target_property(sources ${target} SOURCES)
    get_target_property(source_dir ${target} SOURCE_DIR)
    set(root ${CMAKE_BINARY_DIR}/include/${target})
    if(E_FLAT)
        set(prefix ${root})
    else()
        file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${source_dir})
        set(prefix ${root}/${folder})
    endif()
    # Links of headers that were removed or renamed must not linger.
    file(REMOVE_RECURSE ${root})
    foreach(source IN LISTS sources)
        if(NOT source MATCHES "\\.h$")
            continue()
        endif()
        get_filename_component(path ${source} ABSOLUTE BASE_DIR ${source_dir})
        file(RELATIVE_PATH name ${source_dir} ${path})
        get_filename_component(link_dir ${prefix}/${name} DIRECTORY)
        file(MAKE_DIRECTORY ${link_dir})
        file(CREATE_LINK ${path} ${prefix}/${name} SYMBOLIC)
    endforeach()
    target_include_directories(${target} PUBLIC ${root})
endfunction()
