# Where `cmake --install` and the .deb put the game. The executable goes to games/ (the Debian
# games convention; PET_INSTALL_BINDIR=bin for a prefix whose games/ is not on PATH), its data to
# share/pet/, and the installed program finds that data relative to itself.
include(GNUInstallDirs)
set(PET_INSTALL_BINDIR "games" CACHE STRING "Where the executable is installed, under the prefix")
set(PET_INSTALL_DATADIR "${CMAKE_INSTALL_DATADIR}/pet")
# The application id of the menu entry, the icon and the metadata.
set(PET_APP_ID "org.petgame.Pet")
file(RELATIVE_PATH PET_DATA_FROM_PROGRAM "/prefix/${PET_INSTALL_BINDIR}"
     "/prefix/${PET_INSTALL_DATADIR}")
