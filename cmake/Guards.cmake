# Configure-time guards of the layering: a protocol or model library that
# reaches a Qt module it must not use, directly or through any library it
# links, fails the configure step.

# Appends every library `target` links, directly or through others.
function(_xvm_collect_links target out_var)
    set(seen "${${out_var}}")
    if(NOT TARGET ${target})
        set(${out_var} "${seen}" PARENT_SCOPE)
        return()
    endif()
    get_target_property(aliased ${target} ALIASED_TARGET)
    if(aliased)
        set(target ${aliased})
    endif()
    list(FIND seen ${target} idx)
    if(NOT idx EQUAL -1)
        set(${out_var} "${seen}" PARENT_SCOPE)
        return()
    endif()
    list(APPEND seen ${target})
    get_target_property(type ${target} TYPE)
    set(libs "")
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
        get_target_property(direct ${target} LINK_LIBRARIES)
        if(direct)
            list(APPEND libs ${direct})
        endif()
    endif()
    get_target_property(iface ${target} INTERFACE_LINK_LIBRARIES)
    if(iface)
        list(APPEND libs ${iface})
    endif()
    foreach(lib IN LISTS libs)
        string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" lib "${lib}")
        _xvm_collect_links(${lib} seen)
        list(APPEND seen ${lib})
    endforeach()
    set(${out_var} "${seen}" PARENT_SCOPE)
endfunction()

# Fails the configure step when one of `targets` reaches a Qt module whose
# name matches `modules`.
function(_xvm_forbid_qt modules what)
    foreach(target IN LISTS ARGN)
        if(NOT TARGET ${target})
            continue()
        endif()
        set(all "")
        _xvm_collect_links(${target} all)
        foreach(lib IN LISTS all)
            if(lib MATCHES "^Qt[0-9]*::(${modules})$")
                message(FATAL_ERROR "${target} links ${lib}: ${what}")
            endif()
        endforeach()
    endforeach()
endfunction()

# The protocol and record libraries: neither Qt Gui nor Widgets.
function(xvm_forbid_widgets)
    _xvm_forbid_qt("Widgets|Gui" "the protocol and record libraries must not depend on widgets" ${ARGN})
endfunction()

# The lower floor of a subsystem whose data are images (the remote screen's
# protocol, decoder and frame buffer): Qt Gui is allowed, Widgets is not.
# A target that does not exist (yet) is passed over.
function(xvm_forbid_widgets_only)
    _xvm_forbid_qt("Widgets" "the protocol and model libraries must not depend on widgets" ${ARGN})
endfunction()
