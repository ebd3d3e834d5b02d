# The game finds share/emberdelve from its own place, so the prefix may be moved afterwards.
install(TARGETS emberdelve DESTINATION bin)
install(DIRECTORY assets DESTINATION share/emberdelve)
install(DIRECTORY ${CMAKE_BINARY_DIR}/baked/music ${CMAKE_BINARY_DIR}/baked/sounds DESTINATION share/emberdelve/baked)
install(FILES ${icon_set} DESTINATION share/emberdelve/baked)
install(FILES packaging/emberdelve.desktop DESTINATION share/applications)
install(FILES ${CMAKE_BINARY_DIR}/baked/emberdelve.png DESTINATION share/icons/hicolor/128x128/apps)
install(FILES packaging/emberdelve.metainfo.xml DESTINATION share/metainfo)
