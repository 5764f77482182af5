# How every target is compiled and linked.

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  message(FATAL_ERROR "g++ 12 frees a lambda twice when it is an argument in a co_await, which corrupts memory. "
                      "Build with clang-19; scripts/setup installs it.")
endif()

set(NOMBO_SANITIZE "" CACHE STRING "Sanitizers to build with, as -fsanitize takes them")

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_CXX_FLAGS_RELEASE -O2)

# Fused multiply-adds would make a replay differ between machines.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -ffp-contract=off)
add_compile_definitions(GLM_FORCE_EXPLICIT_CTOR GLM_FORCE_CTOR_INIT)
add_link_options(-fuse-ld=lld LINKER:--as-needed)

if(NOMBO_SANITIZE)
  set(CMAKE_CXX_FLAGS_RELEASE "-O1 -g1 -fno-omit-frame-pointer -fdebug-compilation-dir=.")
  add_compile_options(-fsanitize=${NOMBO_SANITIZE} -fno-sanitize-recover=all)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=${NOMBO_SANITIZE})
endif()

# The fuzzers' coverage reaches into every library that they link; only they take libFuzzer's main.
option(NOMBO_FUZZ "Builds the fuzzers, and only them" OFF)
if(NOMBO_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# With these settings, several checkouts share one cache in spite of the precompiled header.
find_program(NOMBO_CCACHE ccache)
if(NOMBO_CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_PCH_EXTSUM=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${NOMBO_CCACHE})
endif()
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
  # CMake would also name the header's source, by a full path that ccache takes for a difference.
  set(CMAKE_CXX_COMPILE_OPTIONS_USE_PCH -Xclang -include-pch -Xclang <PCH_FILE>)
endif()

# Sets `out` to every source under the folders, so that a new file needs no line in the build.
function(nombo_sources out)
  list(TRANSFORM ARGN APPEND /*.cpp)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# Gives the target a precompiled header of the common library headers, the engine's object model, and any more named.
function(nombo_precompile target)
  set(headers
      <algorithm> <any> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <future> <map> <memory> <mutex>
      <optional> <random> <set> <span> <string> <unordered_map> <variant> <vector>
      <fmt/format.h> <glm/common.hpp> <glm/geometric.hpp> <glm/vec2.hpp> <glm/vec3.hpp>
      <engine/app.h> <engine/engine.h> ${ARGN})
  target_precompile_headers(${target} PRIVATE ${headers})
  # The compiled header holds the checkout's path, so ccache is given this list to hash in its place.
  file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${target}.dir/cmake_pch.hxx.pch.sum CONTENT "${headers}")
endfunction()
