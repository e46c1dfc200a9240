# The installed tree has the build tree's layout, and runs from wherever it is put.
install(TARGETS brisklane RUNTIME DESTINATION bin)
install(TARGETS engine_video_ffmpeg LIBRARY DESTINATION lib/brisklane)
install(DIRECTORY content/ DESTINATION share/brisklane/authored
        REGEX "\\.(svg|mesh\\.json|sound\\.json|garment\\.json)$" EXCLUDE)
install(DIRECTORY ${BRISKLANE_SHARE_DIR}/built/ DESTINATION share/brisklane/built PATTERN ".*" EXCLUDE)
install(FILES content/Desktop/brisklane.desktop DESTINATION share/applications)
install(FILES content/Desktop/Icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME brisklane.svg)
