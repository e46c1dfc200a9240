# One target a folder. A target is named for its path: src/engine/scene is engine_scene,
# tools/pilot is tools_pilot and tests/engine/scene is tests_engine_scene.

# Compiles the standard and maths headers once for all targets.
function(_brisklane_precompile name)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/Empty.cpp CONTENT "")
    add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/Empty.cpp)
    target_precompile_headers(${name} PRIVATE
        <algorithm> <any> <array> <atomic> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory>
        <mutex> <optional> <span> <string> <unordered_map> <variant> <vector>
        <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> ${ARGN})
endfunction()
_brisklane_precompile(precompiled)

# Linked into every program, so that each knows what the sanitizers must leave alone.
add_library(sanitizer_defaults OBJECT ${PROJECT_SOURCE_DIR}/cmake/SanitizerDefaults.cpp)
if(BRISKLANE_BUILD_TESTS)
    _brisklane_precompile(precompiled_tests <gtest/gtest.h> <gmock/gmock.h>)
    target_compile_definitions(precompiled_tests PRIVATE GTEST_HAS_PTHREAD=1)
endif()

# Adds every folder below `root` that has a CMakeLists.txt.
function(brisklane_add_folders root)
    file(GLOB_RECURSE lists CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${root}/CMakeLists.txt)
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()

# Sets `target` to the current folder's target name and `sources` to its .cpp files.
macro(_brisklane_folder)
    cmake_path(RELATIVE_PATH CMAKE_CURRENT_SOURCE_DIR BASE_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE target)
    string(REGEX REPLACE "^src/" "" target ${target})
    string(REPLACE "/" "_" target ${target})
    file(GLOB sources CONFIGURE_DEPENDS *.cpp)
endmacro()

# The folder's library: every .cpp but main.cpp. DEPENDS names our targets, PRIVATE what it wraps.
function(brisklane_library)
    cmake_parse_arguments(arg "" "" "DEPENDS;PRIVATE" ${ARGN})
    _brisklane_folder()
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${target} STATIC ${sources} ${PROJECT_BINARY_DIR}/Empty.cpp)
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    if(NOT CMAKE_CURRENT_SOURCE_DIR MATCHES "^${PROJECT_SOURCE_DIR}/src/")
        target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    endif()
    target_link_libraries(${target} PUBLIC ${arg_DEPENDS} PRIVATE ${arg_PRIVATE})
    if(target MATCHES "^tests_")
        target_precompile_headers(${target} REUSE_FROM precompiled_tests)
    else()
        target_precompile_headers(${target} REUSE_FROM precompiled)
    endif()
endfunction()

# A program made of the folder's main.cpp and its library.
function(brisklane_program name)
    cmake_parse_arguments(arg "" "" "PRIVATE" ${ARGN})
    _brisklane_folder()
    add_executable(${name} main.cpp)
    target_link_libraries(${name} PRIVATE ${target} ${arg_PRIVATE} sanitizer_defaults)
    target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()

# The folder's test program. CONTENT makes it wait for the built content.
function(brisklane_tests)
    cmake_parse_arguments(arg "CONTENT" "" "DEPENDS" ${ARGN})
    _brisklane_folder()
    add_executable(${target} ${sources})
    target_link_libraries(${target} PRIVATE ${arg_DEPENDS} tests_support GTest::gmock GTest::gtest_main
                          sanitizer_defaults)
    target_precompile_headers(${target} REUSE_FROM precompiled_tests)
    if(arg_CONTENT)
        add_dependencies(${target} content)
    endif()
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                         TEST_PREFIX ${target}. PROPERTIES TIMEOUT 900)
endfunction()
