# Two precompiled headers of outside libraries, one for the code and one for its tests.
#
# A precompiled header holds the absolute path of its build folder, so it is never taken from ccache, and
# ccache is given a checksum file to hash in its place. It still sees the flags and every header within.
function(quillon_precompiled_header name)
    set(source ${PROJECT_BINARY_DIR}/${name}.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "")
    add_library(${name} OBJECT ${source})
    target_precompile_headers(${name} PRIVATE ${ARGN})
    target_link_libraries(${name} PRIVATE fmt::fmt)
    set_target_properties(${name} PROPERTIES CXX_COMPILER_LAUNCHER "")
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/CMakeFiles/${name}.dir/cmake_pch.hxx.pch.sum CONTENT "${ARGN}")
endfunction()

# CMake would also name the header's source, by an absolute path that ccache does not make relative.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    set(CMAKE_CXX_COMPILE_OPTIONS_USE_PCH -Xclang -include-pch -Xclang <PCH_FILE>)
endif()

set(common_headers
    <algorithm> <any> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory>
    <optional> <ranges> <set> <span> <stdexcept> <stop_token> <string> <typeindex> <unordered_map> <variant>
    <vector> <fmt/format.h> <glm/common.hpp> <glm/geometric.hpp> <glm/vec2.hpp>)

quillon_precompiled_header(pch_code ${common_headers})
if(QUILLON_CHECK)
    quillon_precompiled_header(pch_tests ${common_headers} <gmock/gmock.h> <gtest/gtest.h>)
    target_link_libraries(pch_tests PRIVATE GTest::gmock)
endif()
