set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

set(VEYRIN_SANITIZE "" CACHE STRING "Sanitizers to build with, as -fsanitize takes them")

# Most of the game is glue that gains nothing from -O2 and compiles much faster without it; see HOT in targets.cmake.
set(CMAKE_CXX_FLAGS_RELEASE "")
if(VEYRIN_SANITIZE)
  set(VEYRIN_HOT_FLAGS -O1)
  set(VEYRIN_GLUE_FLAGS -O0)
  add_compile_options(-fsanitize=${VEYRIN_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${VEYRIN_SANITIZE})
else()
  set(VEYRIN_HOT_FLAGS -O2)
  set(VEYRIN_GLUE_FLAGS -Og)
endif()

# The fuzzers are built by clang, whose libFuzzer drives them; every object is instrumented for it. The tree is held to
# its warnings by the ordinary build, so clang's own extra ones do not stop this one.
option(VEYRIN_FUZZ "Build the readers' fuzzers with libFuzzer (needs clang)" OFF)
if(VEYRIN_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
  set(VEYRIN_WARNINGS_AS_ERRORS)
else()
  set(VEYRIN_WARNINGS_AS_ERRORS -Werror)
endif()

# Designated initialisers may leave members at their defaults.
add_compile_options(-g1 -Wall -Wextra ${VEYRIN_WARNINGS_AS_ERRORS} -Wno-missing-field-initializers -pipe)
add_link_options(-fuse-ld=mold)

find_program(CCACHE ccache)
if(CCACHE)
  # Relative paths let several checkouts share one cache.
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
