# The programs look for their files beside themselves, so the build folder links to the sources.
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/assets ${CMAKE_BINARY_DIR}/assets SYMBOLIC)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/baked)

set(icon_set ${CMAKE_SOURCE_DIR}/node_modules/@iconify-json/game-icons/icons.json)
if(NOT EXISTS ${icon_set})
    message(FATAL_ERROR "The icons are missing: run `npm ci` in ${CMAKE_SOURCE_DIR}")
endif()
file(CREATE_LINK ${icon_set} ${CMAKE_BINARY_DIR}/baked/icons.json SYMBOLIC)

# Sounds and music are baked again when their data or their generator changes, not whenever the baker is relinked.
add_executable(emberdelve-bake tools/bake/main.cpp)
target_link_libraries(emberdelve-bake PRIVATE platform PkgConfig::fluidsynth)
set(audio src/platform/audio)

file(GLOB recipes CONFIGURE_DEPENDS assets/sounds/*.json)
set(baked_files ${CMAKE_BINARY_DIR}/sounds.stamp)
add_custom_command(OUTPUT ${baked_files}
    COMMAND emberdelve-bake sounds
    COMMAND ${CMAKE_COMMAND} -E touch ${baked_files}
    DEPENDS ${recipes} ${audio}/recipe.cpp ${audio}/synthesiser.cpp ${audio}/samples.cpp
    COMMENT "Baking sounds")

list(APPEND baked_files ${CMAKE_BINARY_DIR}/baked/emberdelve.png)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/baked/emberdelve.png
    COMMAND emberdelve-bake icon
    DEPENDS assets/textures/icon.json
    COMMENT "Baking the desktop icon")

find_file(EMBERDELVE_SOUND_FONT FluidR3_GM.sf2 PATHS /usr/share/sounds/sf2 /usr/share/soundfonts REQUIRED)
file(GLOB scores CONFIGURE_DEPENDS assets/music/*.json)
foreach(score ${scores})
    cmake_path(GET score STEM name)
    list(APPEND baked_files ${CMAKE_BINARY_DIR}/baked/music/${name}.wav)
    add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/baked/music/${name}.wav
        COMMAND emberdelve-bake music ${name} ${EMBERDELVE_SOUND_FONT}
        DEPENDS ${score} ${audio}/score.cpp ${audio}/performer.cpp ${audio}/samples.cpp
        COMMENT "Baking music: ${name}")
endforeach()
add_custom_target(baked ALL DEPENDS ${baked_files})
