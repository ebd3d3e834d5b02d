find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
pkg_check_modules(system REQUIRED IMPORTED_TARGET
    sdl2 SDL2_image glesv2 bullet freetype2 harfbuzz libthai openal alsa libcrypto libcurl x11)
pkg_check_modules(fluidsynth REQUIRED IMPORTED_TARGET fluidsynth)

# What only the platform layer may include.
add_library(platform_libraries INTERFACE)
target_link_libraries(platform_libraries INTERFACE PkgConfig::system Threads::Threads)
find_package(meshoptimizer REQUIRED)
target_link_libraries(platform_libraries INTERFACE meshoptimizer::meshoptimizer)
foreach(name Recast Detour DetourCrowd)
    find_library(${name}_LIBRARY ${name} REQUIRED)
    target_link_libraries(platform_libraries INTERFACE ${${name}_LIBRARY})
endforeach()
