# The programs look for their files beside themselves, so the build folder links to the sources.
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/assets ${CMAKE_BINARY_DIR}/assets SYMBOLIC)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/baked)
