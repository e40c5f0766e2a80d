# How a folder of sources becomes a target.

add_library(common INTERFACE)
target_include_directories(common INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_compile_definitions(common INTERFACE GLM_FORCE_LEFT_HANDED GLM_FORCE_CTOR_INIT)
target_link_libraries(common INTERFACE fmt::fmt glm::glm)

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_link_libraries(precompiled PRIVATE common)
target_precompile_headers(precompiled PRIVATE
    <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <span> <string>
    <string_view> <unordered_map> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/matrix_transform.hpp> <glm/gtc/quaternion.hpp> <nlohmann/json_fwd.hpp>)

# korvane_target(<name> STATIC|SHARED|OBJECT|PROGRAM [FOLDERS <folder>...] [EXCEPT <regex>] [SOURCES <file>...]
#                [USES <public dependency>...] [HIDES <private dependency>...])
function(korvane_target name kind)
    cmake_parse_arguments(ARG "" "EXCEPT" "FOLDERS;SOURCES;USES;HIDES" ${ARGN})
    set(sources ${ARG_SOURCES})
    foreach(folder IN LISTS ARG_FOLDERS)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${folder}/*.cpp)
        list(APPEND sources ${found})
    endforeach()
    if(ARG_EXCEPT)
        list(FILTER sources EXCLUDE REGEX ${ARG_EXCEPT})
    endif()
    if(NOT sources)
        set(sources ${PROJECT_BINARY_DIR}/precompiled.cpp)
    endif()

    if(kind STREQUAL "PROGRAM")
        add_executable(${name} ${sources})
    else()
        add_library(${name} ${kind} ${sources})
    endif()
    target_link_libraries(${name} PUBLIC common ${ARG_USES} PRIVATE ${ARG_HIDES})
    target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()
