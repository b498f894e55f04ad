# What `cmake --install` puts under the prefix, and the .deb that CPack makes of it
# (`make install`, `make package`). The layout is set in InstallLayout.cmake.
set(PET_HOMEPAGE "https://petgame.org" CACHE STRING "The game's home page (menu metadata)")
set(PET_SCREENSHOT_URL "${PET_HOMEPAGE}/screenshots/home-first-run.png"
    CACHE STRING "Where the README's screenshot (docs/home-first-run.png) is published")

set(PET_DIST_DIR ${PROJECT_BINARY_DIR}/dist)
configure_file(${PROJECT_SOURCE_DIR}/dist/pet.desktop.in ${PET_DIST_DIR}/${PET_APP_ID}.desktop @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/dist/pet.metainfo.xml.in
               ${PET_DIST_DIR}/${PET_APP_ID}.metainfo.xml @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/dist/pet.6.in ${PET_DIST_DIR}/pet.6 @ONLY)

install(TARGETS pet RUNTIME DESTINATION ${PET_INSTALL_BINDIR})
# Every file the game reads: the catalogue and whatever else data/ holds.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/ DESTINATION ${PET_INSTALL_DATADIR}
        PATTERN README.md EXCLUDE)
install(FILES ${PET_DIST_DIR}/${PET_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PET_DIST_DIR}/${PET_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PET_DIST_DIR}/pet.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(DIRECTORY ${PET_ICON_DIR} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

# The Debian package: its dependencies are the runtime libraries the executable links
# (dpkg-shlibdeps finds them) and the fonts the game draws its text with.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pet)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "virtual pet game: look after a kitten in its home")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "A kitten lives in a home of five rooms; its hunger, happiness, toilet and sleep meters\n"
    "fall over time, also while the game is closed, and the player keeps them up by feeding,\n"
    "playing, bathing and putting it to bed. Coins, levels, furniture, outfits and mini-games.")
set(CPACK_PACKAGE_CONTACT "The Pet developers <games@petgame.org>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${PET_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# SDL, libsndfile and libnotify are loaded while the game runs (dlopen), so the automatic
# library dependencies do not see them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, libsdl2-2.0-0, libsndfile1, libnotify4")
include(CPack)
