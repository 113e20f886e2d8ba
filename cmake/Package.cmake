# `cpack -G DEB` in a build folder makes rubblex_<version>_<arch>.deb from the desktop install
# (cmake/Install.cmake). The `deb` preset configures the Debian games layout: /usr/games/rubblex
# with its data in /usr/share/games/rubblex.
set(CPACK_PACKAGE_NAME rubblex)
set(CPACK_PACKAGE_VENDOR "Mirelo Games")
set(CPACK_PACKAGE_CONTACT "Mirelo Games <support@mirelo-games.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "casual 3D puzzle game: break the stone, find the treasure")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "In each level a stone cube hides a voxel treasure: every tap is a hammer blow that breaks "
    "the stone around it. Look at what shows through, then pick the hidden treasure among the "
    "pictures. World maps, keys, coins, a shop, a daily ball machine and a sculptor mode.")
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.mirelo-games.example/app/rubblex")
# The linked libraries come from dpkg-shlibdeps; what is opened only at run time is named here:
# GL and EGL (SDL loads them, and the headless runs draw through Mesa's EGL) and the fonts the
# texts are drawn with (platform/ui/SystemFonts).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libgl1, libegl1, libgl1-mesa-dri, libegl-mesa0, fonts-open-sans, fonts-noto-core, fonts-noto-cjk, fonts-thai-tlwg")
include(CPack)
