# The programs look for their files beside themselves, so the build folder links to the sources.
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/assets ${CMAKE_BINARY_DIR}/assets SYMBOLIC)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/baked)

set(icon_set ${CMAKE_SOURCE_DIR}/node_modules/@iconify-json/game-icons/icons.json)
if(NOT EXISTS ${icon_set})
    message(FATAL_ERROR "The icons are missing: run `npm ci` in ${CMAKE_SOURCE_DIR}")
endif()
file(CREATE_LINK ${icon_set} ${CMAKE_BINARY_DIR}/baked/icons.json SYMBOLIC)
