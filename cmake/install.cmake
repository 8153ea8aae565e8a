# Installing as a desktop program: the game, its baked assets, a menu entry, the icon in the icon
# theme's sizes and the man page, where the desktop looks for them; and a Debian package of the
# same (cpack -G DEB). The game finds its assets from its own folder (src/app/asset_dir.hpp).
install(TARGETS quorvane RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_BINARY_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/quorvane
        PATTERN ".*" EXCLUDE)  # the build's stamps
install(FILES ${PROJECT_SOURCE_DIR}/packaging/quorvane.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(DIRECTORY ${PROJECT_BINARY_DIR}/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor
        PATTERN ".*" EXCLUDE)

# The man page, compressed as the system's are.
configure_file(${PROJECT_SOURCE_DIR}/packaging/quorvane.6 ${PROJECT_BINARY_DIR}/man/quorvane.6 @ONLY)
add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/man/quorvane.6.gz
  COMMAND gzip -9nf -k ${PROJECT_BINARY_DIR}/man/quorvane.6
  DEPENDS ${PROJECT_BINARY_DIR}/man/quorvane.6 COMMENT "Compressing the man page" VERBATIM)
add_custom_target(qv_man ALL DEPENDS ${PROJECT_BINARY_DIR}/man/quorvane.6.gz)
install(FILES ${PROJECT_BINARY_DIR}/man/quorvane.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorvane)
set(CPACK_PACKAGE_VENDOR "Quorvane developers")
set(CPACK_PACKAGE_CONTACT "Quorvane developers <developers@quorvane.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "2D action game: steer a small heart, dodge volleys timed to music")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "You steer a small heart inside a box and dodge volleys timed to music, between turns of a\n\
battle menu; around the battle stand a title sequence, credits and a small overworld.")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The libraries the game links (SDL2, zlib, the INI reader, the C++ run time) as the system's
# packages that hold them, with their versions.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
