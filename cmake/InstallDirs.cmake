# Where the installed game keeps its data, and how the program finds it from its own folder.
# The folders follow GNUInstallDirs, so a distribution's layout works as it is configured:
# -DCMAKE_INSTALL_BINDIR=games -DCMAKE_INSTALL_DATADIR=share/games puts the program in games/
# and its data in share/games/rubblex/. The path from one to the other is relative, so no
# folder of the build machine reaches the installed program.
include(GNUInstallDirs)
set(RUBBLEX_APP_ID "example.mirelo_games.Rubblex")  # the metainfo's component id
set(RUBBLEX_INSTALL_DATA_DIR "${CMAKE_INSTALL_DATADIR}/rubblex")
file(RELATIVE_PATH RUBBLEX_DATA_FROM_BIN "${CMAKE_INSTALL_FULL_BINDIR}"
     "${CMAKE_INSTALL_FULL_DATADIR}/rubblex")
