# The web build (Emscripten): the game as WebAssembly + WebGL 2 with its page. The libraries
# come from a prefix outside the tree that scripts/web-libs.sh fills; CMake's searches and
# pkg-config look there.
set(RUBBLEX_WEB_PREFIX "$ENV{HOME}/.cache/rubblex-web/prefix"
    CACHE PATH "The web build's libraries (made by scripts/web-libs.sh)")
if(NOT EXISTS "${RUBBLEX_WEB_PREFIX}/lib/pkgconfig/sdl2.pc")
  message(FATAL_ERROR "no web libraries in ${RUBBLEX_WEB_PREFIX}: ./scripts/web.sh makes them")
endif()
list(PREPEND CMAKE_FIND_ROOT_PATH "${RUBBLEX_WEB_PREFIX}")  # before Emscripten's own (its ports)
list(PREPEND CMAKE_PREFIX_PATH "${RUBBLEX_WEB_PREFIX}")
set(ENV{PKG_CONFIG_LIBDIR} "${RUBBLEX_WEB_PREFIX}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")

# This C++ library lacks <coroutine>, std::bit_cast and floating-point <charconv>: small headers
# of ours, searched before the library's own, fill them in.
include_directories(BEFORE SYSTEM "${CMAKE_SOURCE_DIR}/web/compat")
# stb is headers only (Debian's libstb-dev): its folder alone, not the rest of /usr/include.
file(MAKE_DIRECTORY "${CMAKE_BINARY_DIR}/stb-include")
file(CREATE_LINK /usr/include/stb "${CMAKE_BINARY_DIR}/stb-include/stb" SYMBOLIC)
include_directories(SYSTEM "${CMAKE_BINARY_DIR}/stb-include")
# The game catches exceptions (a bad matrix, a routine's failure): without them they abort.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# pkg-config must give the static libraries' own dependencies (vorbisfile needs ogg).
set(PKG_CONFIG_ARGN --static CACHE STRING "" FORCE)

set(RUBBLEX_WEB_DIR "${CMAKE_SOURCE_DIR}/web")
# Fonts for the game's languages (Latin and Cyrillic) go in the data package at the paths the
# desktop finds them; the other scripts' fonts go in a second package that the page loads only
# when the browser's language needs one.
set(RUBBLEX_WEB_FONTS
    /usr/share/fonts/truetype/open-sans/OpenSans-Regular.ttf
    /usr/share/fonts/truetype/open-sans/OpenSans-Bold.ttf
    /usr/share/fonts/truetype/noto/NotoSans-Regular.ttf
    /usr/share/fonts/truetype/noto/NotoSans-Bold.ttf)
set(RUBBLEX_WEB_MORE_FONTS
    /usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc
    /usr/share/fonts/truetype/tlwg/Laksaman.ttf
    /usr/share/fonts/truetype/noto/NotoSansThai-Regular.ttf
    /usr/share/fonts/truetype/noto/NotoSansDevanagari-Regular.ttf
    /usr/share/fonts/truetype/noto/NotoSansBengali-Regular.ttf
    /usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf
    /usr/share/fonts/truetype/noto/NotoSansHebrew-Regular.ttf)

# rubblex_web_program(<target>): links the game for the page: rubblex.js, rubblex.wasm and
# rubblex.data (assets and fonts), beside index.html, the manifest, the service worker and the
# icon, all in the build folder's root.
function(rubblex_web_program target)
  set(out "${CMAKE_BINARY_DIR}")
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${out}" SUFFIX ".js")
  # (each "SHELL:" keeps its flag: CMake folds repeated options into one)
  set(preload "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets")
  foreach(font IN LISTS RUBBLEX_WEB_FONTS)
    list(APPEND preload "SHELL:--preload-file ${font}@${font}")
  endforeach()
  target_link_options(${target} PRIVATE
    -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864
    -sENVIRONMENT=web
    -sEXPORTED_RUNTIME_METHODS=FS,ccall
    -sEXPORTED_FUNCTIONS=_main,_rubblex_tap_point,_rubblex_stored_value
    -lidbfs.js -sFORCE_FILESYSTEM=1
    "SHELL:--pre-js ${RUBBLEX_WEB_DIR}/pre.js"
    ${preload})
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${RUBBLEX_WEB_DIR}/pre.js")

  # The second font package, made by Emscripten's file packager.
  find_program(RUBBLEX_WEB_FILE_PACKAGER file_packager.py PATHS /usr/share/emscripten/tools
               NO_DEFAULT_PATH REQUIRED)
  set(more "")
  foreach(font IN LISTS RUBBLEX_WEB_MORE_FONTS)
    if(EXISTS "${font}")
      list(APPEND more "${font}@${font}")
    endif()
  endforeach()
  add_custom_command(OUTPUT "${out}/fonts-more.data" "${out}/fonts-more.js"
    COMMAND python3 "${RUBBLEX_WEB_FILE_PACKAGER}" "${out}/fonts-more.data" --preload ${more}
            --js-output=${out}/fonts-more.js
    DEPENDS ${RUBBLEX_WEB_MORE_FONTS} VERBATIM)

  # The page: its files copied as they are, the service worker told which files to keep.
  file(GLOB page CONFIGURE_DEPENDS "${RUBBLEX_WEB_DIR}/page/*")
  set(copied "")
  foreach(file IN LISTS page)
    get_filename_component(name "${file}" NAME)
    add_custom_command(OUTPUT "${out}/${name}"
      COMMAND ${CMAKE_COMMAND} -E copy "${file}" "${out}/${name}" DEPENDS "${file}" VERBATIM)
    list(APPEND copied "${out}/${name}")
  endforeach()
  # The game's languages (its text tables), for the page to tell whether the browser's language
  # is one the game plays in, and so whether its fonts are needed.
  file(GLOB tables CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/assets/Texts/Game/*.txt")
  set(codes "")
  foreach(table IN LISTS tables)
    get_filename_component(code "${table}" NAME_WE)
    string(APPEND codes "'${code}', ")
  endforeach()
  file(GENERATE OUTPUT "${out}/languages.js"
       CONTENT "// The game's languages (made by the build from assets/Texts/Game).\nvar RUBBLEX_GAME_LANGUAGES = [${codes}];\n")

  # The icon is a baked treasure picture, as the desktop's is.
  set(icon "${CMAKE_SOURCE_DIR}/assets/Thumbnails/Medieval/treasures/sword.png")
  add_custom_command(OUTPUT "${out}/icon.png"
    COMMAND ${CMAKE_COMMAND} -E copy "${icon}" "${out}/icon.png" DEPENDS "${icon}" VERBATIM)
  add_custom_target(${target}_page ALL
    DEPENDS ${copied} "${out}/icon.png" "${out}/fonts-more.data")
  add_dependencies(${target} ${target}_page)
endfunction()

# The unit tests built for the web run under node (the web-tests preset): GoogleTest from
# Debian's sources, the host's files through node (the tests read the source tree's assets and
# write scratch folders), and none of the tests that start the program as a child process: a
# page has no processes.
if(RUBBLEX_BUILD_TESTS)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest "${CMAKE_BINARY_DIR}/googletest" EXCLUDE_FROM_ALL)
  set(RUBBLEX_WEB_TEST_LINK_OPTIONS -sNODERAWFS=1 -sENVIRONMENT=node -sEXIT_RUNTIME=1
      -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728 -sTOTAL_STACK=5242880)
  # Test sources that start the program or fork (death tests among them): left out of the web's
  # test programs.
  set(RUBBLEX_WEB_TEST_EXCLUDE
      "tests/support/RunProgram\\.cpp$"
      "tests/platform/app/ProgramTest\\.cpp$"
      "tests/game/progress/CrashTest\\.cpp$"
      "tests/game/progress/CrashScenariosTest\\.cpp$"
      "tests/content/app/StartUpTest\\.cpp$"
      "tests/content/app/PeakMemoryTest\\.cpp$"
      "tests/content/scenes/ballmachine/RewardJournalTest\\.cpp$"
      "tests/content/scenes/level/PlayLevelOptionTest\\.cpp$"
      "tests/content/scenes/shop/ShopJournalTest\\.cpp$"
      "tests/content/scenes/start/FirstRunTest\\.cpp$"
      "tests/content/scenes/world/WorldSceneTest\\.cpp$"
      "tests/content/simulator/SimulateCommandTest\\.cpp$"
      "tests/platform/audio/AudioLiveOutputTest\\.cpp$"
      "tests/game/progress/AudioManagerDiskTest\\.cpp$"
      "tests/game/progress/ImportCrashTest\\.cpp$"
      "tests/content/journals/JournalReplayTest\\.cpp$"
      "tests/content/scenes/screens/BackKeyTest\\.cpp$"
      "tests/content/scenes/start/EndSceneTest\\.cpp$"
      "tests/content/scenes/start/RestartTest\\.cpp$"
      "tests/content/scenes/start/UnsavedProgressTest\\.cpp$")
endif()
