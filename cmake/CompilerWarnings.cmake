# One place that sets the warnings of every target of our own code.
function(marloven_set_warnings target)
    target_compile_options(${target} PRIVATE
        -Wall -Wextra -Wpedantic $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local> -Wnon-virtual-dtor -Wold-style-cast
        -Wcast-align -Woverloaded-virtual -Wnull-dereference -Wformat=2
        -Wimplicit-fallthrough -Werror
        # A local that hides another local: GCC's -Wshadow=local above, clang's nearest form here.
        $<$<CXX_COMPILER_ID:Clang>:-Wshadow-uncaptured-local>
        # rapidjson 1.1's member iterators declare their comparisons in a way C++20 finds
        # ambiguous when rewritten; clang reports that at every loop over an object's members.
        $<$<CXX_COMPILER_ID:Clang>:-Wno-ambiguous-reversed-operator>
        # GCC 12 reports std::string copies at -O3 as overlapping memcpy (a known false positive).
        $<$<AND:$<CXX_COMPILER_ID:GNU>,$<VERSION_LESS:$<CXX_COMPILER_VERSION>,13>>:-Wno-restrict>)
endfunction()

# A library whose folders have no sources yet still has to build: give it an empty unit.
function(marloven_require_sources target)
    get_target_property(sources ${target} SOURCES)
    if(NOT sources)
        set(empty ${CMAKE_CURRENT_BINARY_DIR}/${target}_empty.cpp)
        file(WRITE ${empty} "// ${target} has no sources yet.\n")
        target_sources(${target} PRIVATE ${empty})
    endif()
endfunction()
