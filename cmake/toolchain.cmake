set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

# No contraction and no fast-math: the same seed must give the same game on every machine.
# Rows of designated initialisers leave fields at their defaults on purpose.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -ffp-contract=off)
# g++ 12 sees overlaps and overflows inside std::string that are not there.
add_compile_options(-Wno-restrict -Wno-stringop-overflow -Wno-stringop-overread -Wno-array-bounds)
add_compile_definitions(GLM_FORCE_CTOR_INIT _GLIBCXX_ASSERTIONS)

# A release build is optimised throughout. A quick build optimises only the platform layer, where the frame's time
# goes, and compiles the rest quickly.
option(EMBERDELVE_QUICK_BUILD "Build all but the platform layer at -Og" OFF)
if(EMBERDELVE_SANITIZERS)
    add_compile_options(-O0 -g1 -fsanitize=${EMBERDELVE_SANITIZERS} -fno-sanitize-recover=all)
    add_link_options(-fsanitize=${EMBERDELVE_SANITIZERS})
    add_compile_options(-Wno-maybe-uninitialized)  # The instrumentation trips it on member pointers.
    set(EMBER_OPTIMISE_HOT -Og)
elseif(EMBERDELVE_QUICK_BUILD)
    add_compile_options(-Og)
    set(EMBER_OPTIMISE_HOT -O2)
else()
    add_compile_options(-O2)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    add_compile_options(-fpch-preprocess)
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

function(ember_sources result)
    list(TRANSFORM ARGN APPEND "/*.cpp")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# ember_include_root(TARGET FOLDER...): the target and those that link it see src/FOLDER as FOLDER/, and
# nothing else of src/.
function(ember_include_root target)
    set(root ${CMAKE_BINARY_DIR}/include/${target})
    file(MAKE_DIRECTORY ${root})
    foreach(folder ${ARGN})
        file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${folder} ${root}/${folder} SYMBOLIC)
    endforeach()
    target_include_directories(${target} PUBLIC ${root})
endfunction()

function(ember_precompile target)
    target_precompile_headers(${target} PRIVATE
        <algorithm> <array> <cmath> <coroutine> <deque> <functional> <map> <memory> <optional> <set> <span>
        <stdexcept> <string> <string_view> <unordered_map> <variant> <vector>
        <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> ${ARGN})
endfunction()
