include_directories(${CMAKE_SOURCE_DIR}/src)

# One precompiled header for each set of flags. They hold outside headers only, so our own edits never rebuild them.
set(VEYRIN_COMMON_HEADERS
    <algorithm> <any> <array> <atomic> <chrono> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map>
    <memory> <mutex> <optional> <set> <span> <string> <string_view> <unordered_map> <unordered_set> <variant> <vector>
    <fmt/format.h> <glm/mat4x4.hpp> <glm/vec2.hpp> <glm/vec3.hpp> <glm/vec4.hpp>)
set(VEYRIN_TEST_FLAGS -O0)
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/empty.cpp CONTENT "")
foreach(kind HOT GLUE TEST)
  add_library(pch_${kind} OBJECT ${CMAKE_BINARY_DIR}/empty.cpp)
  target_compile_options(pch_${kind} PRIVATE ${VEYRIN_${kind}_FLAGS})
  target_precompile_headers(pch_${kind} PRIVATE ${VEYRIN_COMMON_HEADERS})
endforeach()
target_precompile_headers(pch_TEST PRIVATE <gmock/gmock.h> <gtest/gtest.h>)

# Compiles a target as HOT (inner loops), GLUE or TEST code.
function(veyrin_compile_as target kind)
  target_compile_options(${target} PRIVATE ${VEYRIN_${kind}_FLAGS})
  target_precompile_headers(${target} REUSE_FROM pch_${kind})
endfunction()

# The .cpp files below the given folders. A main.cpp belongs to its program and is left out.
function(veyrin_sources result)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
  set(sources)
  if(patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  endif()
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# veyrin_level(<name> [HOT folders...] [GLUE folders...] [USES targets...])
# Programs link the whole archive, because a component that only layouts name registers itself.
function(veyrin_level name)
  cmake_parse_arguments(arg "" "" "HOT;GLUE;USES" ${ARGN})
  add_library(${name}_archive STATIC ${CMAKE_BINARY_DIR}/empty.cpp)
  foreach(kind HOT GLUE)
    veyrin_sources(sources ${arg_${kind}})
    if(sources)
      add_library(${name}_${kind} OBJECT ${sources})
      veyrin_compile_as(${name}_${kind} ${kind})
      target_sources(${name}_archive PRIVATE $<TARGET_OBJECTS:${name}_${kind}>)
    endif()
  endforeach()
  add_library(${name} INTERFACE)
  target_link_libraries(${name} INTERFACE $<LINK_LIBRARY:WHOLE_ARCHIVE,${name}_archive> ${arg_USES})
endfunction()

# A thin archive only lists its objects, which keeps a one-file rebuild short.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <OBJECTS>")
add_link_options(-Wl,--as-needed)

# What ./run builds. Each program and the data that it needs add themselves to it.
add_custom_target(programs)
