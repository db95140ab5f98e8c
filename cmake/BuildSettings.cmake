# Compiler, linker and output settings shared by every target.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)

add_compile_options(-Wall -Wextra -Wpedantic -Werror -fno-semantic-interposition)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # Unique symbols would pin a library in memory, and the module must be able to unload.
    add_compile_options(-fno-gnu-unique)
    # With designated initialisers, leaving a member at its default is the point.
    add_compile_options(-Wno-missing-field-initializers)
endif()

if(MEP_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
elseif(MEP_FUZZ)
    # Every library is instrumented for coverage; only the fuzz programs link libFuzzer's driver.
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all
                        -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
else()
    string(APPEND CMAKE_SHARED_LINKER_FLAGS " -Wl,--no-undefined")
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

set(MEP_STANDARD_HEADERS
    <algorithm> <any> <array> <cmath> <cstdint> <cstring> <functional> <list> <memory> <numbers> <optional>
    <ranges> <source_location> <span> <stdexcept> <string> <string_view> <unordered_map> <utility> <variant>
    <vector>)

# Adds every source file below the given folders to a target and precompiles the standard headers for it.
function(mep_add_sources target)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    target_sources(${target} PRIVATE ${sources})
    target_precompile_headers(${target} PRIVATE ${MEP_STANDARD_HEADERS})
endfunction()

# Makes the headers below the given folders a target's public headers, included by their paths from those
# folders in the build and, once installed, from the target's include folder.
function(mep_add_headers target)
    list(TRANSFORM ARGN APPEND /*.hpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${patterns})
    target_sources(${target} PUBLIC FILE_SET HEADERS BASE_DIRS ${ARGN} FILES ${headers})
endfunction()
