# One precompiled header of the standard library serves every target.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
set(KELD_PRECOMPILED <algorithm> <any> <array> <cmath> <coroutine> <cstdint> <deque> <functional> <map> <memory>
    <optional> <set> <span> <stdexcept> <string> <string_view> <unordered_map> <utility> <variant> <vector>
    <fmt/format.h>)
add_library(keld_precompiled OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
target_link_libraries(keld_precompiled PUBLIC fmt::fmt)
target_precompile_headers(keld_precompiled PRIVATE ${KELD_PRECOMPILED})

# An object library, so that classes which only a template names are linked all the same. Its property ALL_OBJECTS
# lists it and the object libraries below it.
function(add_objects target)
    cmake_parse_arguments(ARG "" "" "SOURCES;USES;PRIVATE_USES" ${ARGN})
    add_library(${target} OBJECT ${ARG_SOURCES} ${PROJECT_BINARY_DIR}/empty.cpp)
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC ${ARG_USES} PRIVATE ${ARG_PRIVATE_USES})
    target_precompile_headers(${target} REUSE_FROM keld_precompiled)
    set(all ${target})
    foreach(used ${ARG_USES})
        get_target_property(below ${used} ALL_OBJECTS)
        if(below)
            list(APPEND all ${below})
        endif()
    endforeach()
    list(REMOVE_DUPLICATES all)
    set_property(TARGET ${target} PROPERTY ALL_OBJECTS ${all})
endfunction()

# The library keld_<folder>, from everything under src/<folder>.
function(add_layer folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_objects(keld_${folder} SOURCES ${sources} ${ARGN})
endfunction()

# A program that links one layer and those below it, and nothing above: an upward call does not link.
function(add_program target)
    cmake_parse_arguments(ARG "" "LAYER;PRECOMPILED" "SOURCES" ${ARGN})
    if(NOT ARG_PRECOMPILED)
        set(ARG_PRECOMPILED keld_precompiled)
    endif()
    add_executable(${target} ${ARG_SOURCES} ${PROJECT_BINARY_DIR}/empty.cpp)
    get_target_property(objects keld_${ARG_LAYER} ALL_OBJECTS)
    target_link_libraries(${target} PRIVATE ${objects})
    target_precompile_headers(${target} REUSE_FROM ${ARG_PRECOMPILED})
    add_dependencies(${target} built_assets)
endfunction()
