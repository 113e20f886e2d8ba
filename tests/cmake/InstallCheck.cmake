cmake_minimum_required(VERSION 3.25)
# Installs the build into a fresh prefix, checks the installed files, and starts the installed
# program (without RUBBLEX_ASSETS) from a folder that holds an unrelated `assets/`: it must use
# its installed data folder, not that one, and draw its first frame.
#   -DBUILD=<build folder> -DSOURCE=<source folder> -DWORK=<scratch folder> [-DSTRIP=<strip>]
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/elsewhere/assets")
set(prefix "${WORK}/prefix")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD}" --prefix "${prefix}"
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed:\n${out}")
endif()
set(files bin/rubblex share/applications/rubblex.desktop
          share/metainfo/example.mirelo_games.Rubblex.metainfo.xml
          share/doc/rubblex/LICENSE share/doc/rubblex/copyright
          share/rubblex/Worlds/Catalogue.txt share/rubblex/Texts/Game/en.txt)
foreach(size 16 22 24 32 48 64 128 256 512)
  list(APPEND files share/icons/hicolor/${size}x${size}/apps/rubblex.png)
endforeach()
file(STRINGS "${BUILD}/install_manifest.txt" manifest)
foreach(file IN LISTS files)
  if(NOT EXISTS "${prefix}/${file}")
    message(FATAL_ERROR "the install has no ${file}")
  endif()
  if(NOT "${prefix}/${file}" IN_LIST manifest AND NOT file MATCHES "^share/rubblex/")
    message(FATAL_ERROR "install_manifest.txt does not list ${file}")
  endif()
endforeach()
file(READ "${prefix}/share/applications/rubblex.desktop" entry)
if(NOT entry MATCHES "Exec=${prefix}/bin/rubblex" OR NOT entry MATCHES "Icon=rubblex")
  message(FATAL_ERROR "the desktop entry does not start the installed program:\n${entry}")
endif()

# Without its debugging sections the program names no folder of this machine's build (left out
# when STRIP is empty).
if(STRIP)
  execute_process(COMMAND "${STRIP}" -o "${WORK}/stripped" "${prefix}/bin/rubblex"
                  RESULT_VARIABLE result ERROR_VARIABLE out)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "cannot strip the installed program: ${out}")
  endif()
  foreach(folder "${SOURCE}" "${BUILD}")
    file(STRINGS "${WORK}/stripped" found LIMIT_COUNT 1 REGEX "${folder}")
    if(found)
      message(FATAL_ERROR "the installed program holds the path ${folder}: ${found}")
    endif()
  endforeach()
endif()

execute_process(COMMAND env -u RUBBLEX_ASSETS "${prefix}/bin/rubblex" --headless --frames 5 --verbose
                        --data-dir "${WORK}/data" --screenshot "${WORK}/first.png"
                WORKING_DIRECTORY "${WORK}/elsewhere"
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the installed program failed (${result}):\n${out}")
endif()
if(NOT out MATCHES "resources: \"${prefix}/share/rubblex\"")
  message(FATAL_ERROR "the installed program did not use its installed data folder:\n${out}")
endif()
if(NOT EXISTS "${WORK}/first.png")
  message(FATAL_ERROR "the installed program drew no frame")
endif()
# --assets still chooses another folder: here the empty one, which holds no game.
execute_process(COMMAND "${prefix}/bin/rubblex" --headless --frames 1 --assets assets
                        --data-dir "${WORK}/data"
                WORKING_DIRECTORY "${WORK}/elsewhere"
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT result EQUAL 1 OR NOT out MATCHES "the assets folder 'assets' holds no game")
  message(FATAL_ERROR "--assets did not choose the folder it names (${result}):\n${out}")
endif()
