# The desktop install of the program (included by src/CMakeLists.txt): the program, its data
# folder, the desktop entry, the AppStream metainfo, the icons, the licence and copyright files.
# Desktop entry, metainfo, icons and documents go under DATAROOTDIR, where desktops look for
# them even when the data folder is moved (share/games/rubblex in a distribution's games layout).
include(${PROJECT_SOURCE_DIR}/cmake/InstallDirs.cmake)
set(install_files "${PROJECT_SOURCE_DIR}/cmake/install")

# The build tree mirrors the installed layout: from the program's folder the same relative path
# leads to a link to the source tree's assets, so the program finds them the way it will once
# installed (edits to assets/ show at once).
cmake_path(ABSOLUTE_PATH RUBBLEX_DATA_FROM_BIN BASE_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}"
           NORMALIZE OUTPUT_VARIABLE build_tree_data)
cmake_path(IS_PREFIX CMAKE_BINARY_DIR "${build_tree_data}" NORMALIZE inside)
if(inside)
  cmake_path(GET build_tree_data PARENT_PATH parent)
  file(MAKE_DIRECTORY "${parent}")
  file(CREATE_LINK "${PROJECT_SOURCE_DIR}/assets" "${build_tree_data}" SYMBOLIC COPY_ON_ERROR)
else()
  message(WARNING "the data folder ${RUBBLEX_DATA_FROM_BIN} lies outside the build folder seen "
                  "from the program: the build-tree program needs --assets")
endif()

install(TARGETS rubblex RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/ DESTINATION ${RUBBLEX_INSTALL_DATA_DIR})

# The entry starts the program where it was installed: the prefix is known at install time only.
# file(INSTALL) puts it in install_manifest.txt as every other file.
install(CODE "
  file(READ \"${install_files}/rubblex.desktop.in\" entry)
  string(REPLACE \"@RUBBLEX_EXEC@\" \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/rubblex\"
         entry \"\${entry}\")
  file(WRITE \"${CMAKE_CURRENT_BINARY_DIR}/install/rubblex.desktop\" \"\${entry}\")
  file(INSTALL \"${CMAKE_CURRENT_BINARY_DIR}/install/rubblex.desktop\"
       DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATAROOTDIR}/applications\")
")
set(metainfo "${CMAKE_CURRENT_BINARY_DIR}/install/${RUBBLEX_APP_ID}.metainfo.xml")
configure_file(${install_files}/rubblex.metainfo.xml.in ${metainfo} @ONLY)
install(FILES ${metainfo} DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/metainfo)

set(RUBBLEX_ICON_SIZES 16 22 24 32 48 64 128 256 512)
# The icon in the sizes desktops ask for, drawn by rubblex_bake --icon from the sword.
foreach(size IN LISTS RUBBLEX_ICON_SIZES)
  install(FILES ${install_files}/icons/rubblex-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/${size}x${size}/apps
          RENAME rubblex.png)
endforeach()

install(FILES ${PROJECT_SOURCE_DIR}/LICENSE ${install_files}/copyright
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
