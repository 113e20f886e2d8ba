# Installs the build into a fresh prefix, checks the installed files, and starts the installed
# program from a folder without assets (and without RUBBLEX_ASSETS): it must find its installed
# assets and draw its first frame.
#   -DBUILD=<build folder> -DWORK=<scratch folder>
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/elsewhere")
set(prefix "${WORK}/prefix")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD}" --prefix "${prefix}"
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed:\n${out}")
endif()
foreach(file bin/rubblex share/applications/rubblex.desktop
             share/icons/hicolor/256x256/apps/rubblex.png
             share/rubblex/assets/Worlds/Catalogue.txt share/rubblex/assets/Texts/Game/en.txt)
  if(NOT EXISTS "${prefix}/${file}")
    message(FATAL_ERROR "the install has no ${file}")
  endif()
endforeach()
file(READ "${prefix}/share/applications/rubblex.desktop" entry)
if(NOT entry MATCHES "Exec=${prefix}/bin/rubblex" OR NOT entry MATCHES "Icon=rubblex")
  message(FATAL_ERROR "the desktop entry does not start the installed program:\n${entry}")
endif()
execute_process(COMMAND env -u RUBBLEX_ASSETS "${prefix}/bin/rubblex" --headless --frames 5 --verbose
                        --data-dir "${WORK}/data" --screenshot "${WORK}/first.png"
                WORKING_DIRECTORY "${WORK}/elsewhere"
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the installed program failed (${result}):\n${out}")
endif()
if(NOT out MATCHES "resources: \"${prefix}/share/rubblex/assets\"")
  message(FATAL_ERROR "the installed program did not use its installed assets:\n${out}")
endif()
if(NOT EXISTS "${WORK}/first.png")
  message(FATAL_ERROR "the installed program drew no frame")
endif()
