# How the project's targets are declared. Sources are found by folder, so a new file needs no entry anywhere.

# Every target shares one precompiled header, which holds outside headers only.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(velmora_precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_link_libraries(velmora_precompiled PUBLIC fmt::fmt Boost::headers Threads::Threads)
target_precompile_headers(velmora_precompiled PRIVATE
    <algorithm> <array> <chrono> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map> <memory>
    <optional> <ranges> <set> <span> <string> <string_view> <typeindex> <unordered_map> <unordered_set> <utility>
    <variant> <vector> <boost/describe.hpp> <boost/mp11.hpp> <fmt/format.h> <glm/glm.hpp>)

# Sets OUT to the .cpp files in or below the given folders.
function(velmora_sources out)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${patterns})
    set(${out} ${PROJECT_BINARY_DIR}/precompiled.cpp ${found} PARENT_SCOPE)
endfunction()

function(velmora_configure target)
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tools)
    target_link_libraries(${target} PRIVATE fmt::fmt Boost::headers Threads::Threads)
    target_precompile_headers(${target} REUSE_FROM velmora_precompiled)
endfunction()

# velmora_library(NAME SOURCES ... USES ...)
# An object library, so that the linker keeps components that only content names.
function(velmora_library target)
    cmake_parse_arguments(ARG "" "" "SOURCES;USES" ${ARGN})
    add_library(${target} OBJECT ${ARG_SOURCES})
    velmora_configure(${target})
    target_link_libraries(${target} PRIVATE ${ARG_USES})
endfunction()

# velmora_program(NAME SOURCES ... USES ...). USES lists each of the project's libraries that the program contains.
function(velmora_program target)
    cmake_parse_arguments(ARG "" "" "SOURCES;USES" ${ARGN})
    add_executable(${target} ${ARG_SOURCES})
    velmora_configure(${target})
    target_link_libraries(${target} PRIVATE ${ARG_USES})
endfunction()
