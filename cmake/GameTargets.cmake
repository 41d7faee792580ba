# Helpers that give every target of the game the same flags and layout.

set(GAME_CONTENT_DIR "${CMAKE_SOURCE_DIR}/content" CACHE PATH "Content folder the game reads by default")
# Everything the build makes from content (baked pages, sprite images) lands here.
set(GAME_GENERATED_DIR "${CMAKE_BINARY_DIR}/generated")

function(game_apply_flags target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual
    -Wimplicit-fallthrough -Wno-missing-field-initializers)
  # Debug info is written compressed: it halves the size of a build tree on disk.
  target_compile_options(${target} PRIVATE -gz)
  target_link_options(${target} PRIVATE -gz)
  if(GAME_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  if(GAME_SANITIZE OR GAME_FUZZ)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
    if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
      # clang-14 cannot emit the check of calls through function pointers
      # (-fsanitize=function) for the parts of a coroutine, so that one is off.
      target_compile_options(${target} PRIVATE -fno-sanitize=function)
    endif()
  endif()
  if(GAME_FUZZ)
    # Coverage for libFuzzer in every target; the fuzz targets link its main,
    # the tests run with the coverage counters of the sanitizer runtime.
    target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link)
  endif()
endfunction()

# game_library(<name> [DEPS <targets>...] [PRIVATE_DEPS <targets>...])
# Builds every .cpp of the calling folder into one library whose public
# include root is the source tree, so headers are included as "engine/core/Node.h".
function(game_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;PRIVATE_DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(sources)
    add_library(${name} STATIC ${sources} ${headers})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
    game_apply_flags(${name})
  else()
    add_library(${name} INTERFACE ${headers})
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# game_test(<name> [DEPS <targets>...])
# One test binary per folder: every .cpp of the calling folder.
function(game_test name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return() # a folder whose tests are still being written
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_compile_definitions(${name} PRIVATE GAME_CONTENT_DIR="${GAME_CONTENT_DIR}" GAME_GENERATED_DIR="${GAME_GENERATED_DIR}")
  game_apply_flags(${name})
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
endfunction()

# game_executable(<name> [DEPS <targets>...])
function(game_executable name)
  cmake_parse_arguments(ARG "" "" "DEPS;SOURCES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  target_compile_definitions(${name} PRIVATE GAME_CONTENT_DIR="${GAME_CONTENT_DIR}" GAME_GENERATED_DIR="${GAME_GENERATED_DIR}")
  game_apply_flags(${name})
endfunction()
