# The path from the installed program's folder to its data folder (cmake/InstallDirs.cmake), for
# the layouts packagers configure: each row is bindir, datadir, prefix and the path it must give.
#   -DCHECK=<cmake/InstallDirs.cmake>
# GNUInstallDirs asks for the target; no language is enabled in a script.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SIZEOF_VOID_P 8)
set(rows
    "bin|share|/usr/local|../share/rubblex"
    "games|share/games|/usr|../share/games/rubblex"
    "bin|/opt/rubblex-data|/usr|../../opt/rubblex-data/rubblex"
    "libexec/rubblex|share|/home/me/.local|../../share/rubblex")
foreach(row IN LISTS rows)
  string(REPLACE "|" ";" fields "${row}")
  list(GET fields 0 bindir)
  list(GET fields 1 datadir)
  list(GET fields 2 prefix)
  list(GET fields 3 wanted)
  set(CMAKE_INSTALL_BINDIR "${bindir}")
  set(CMAKE_INSTALL_DATADIR "${datadir}")
  set(CMAKE_INSTALL_PREFIX "${prefix}")
  include("${CHECK}")
  if(NOT RUBBLEX_DATA_FROM_BIN STREQUAL wanted)
    message(SEND_ERROR "${row}: the program would look in '${RUBBLEX_DATA_FROM_BIN}'")
  endif()
endforeach()
