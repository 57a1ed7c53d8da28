# `cmake --install build` gives a game that runs from anywhere: it finds its assets relative to its own place.

install(TARGETS velmora DESTINATION bin)
install(DIRECTORY ${VELMORA_ASSETS_DIR}/ DESTINATION share/velmora PATTERN .stamps EXCLUDE)
install(FILES packaging/velmora.desktop DESTINATION share/applications)
install(FILES content/art/UIAtlas/pictures/app_icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME velmora.svg)
