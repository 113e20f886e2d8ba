# The engine's door and the order of the layers, shared by the check of include lines
# (CheckEngineDoor.cmake) and the check of what each compile read (CheckEngineDoorDepfile.cmake).

# rubblex_door_module(<file> <module var>): the platform module a file of the tree belongs to
# (src/platform/<m>/ and the test, bench and fuzz folders mirroring it are module <m>), or "".
function(rubblex_door_module rel out)
  set(module "")
  if(rel MATCHES "^(src|tests|bench|fuzz)/platform/([^/]+)/")
    set(module "${CMAKE_MATCH_2}")
  endif()
  set(${out} "${module}" PARENT_SCOPE)
endfunction()

# rubblex_door_src_fault(<file> <module> <header> <fault var>): what is wrong with <file>
# (relative to the tree) reaching <header> of src/ (spelled as it is included,
# "game/shell/UiController.h"), or "".
function(rubblex_door_src_fault rel module header out)
  set(fault "")
  if(header MATCHES "^platform/([^/]+)/backends/")
    set(owner "${CMAKE_MATCH_1}")
    if(NOT owner STREQUAL module)
      set(fault "the backends of platform/${owner} are that module's own")
    endif()
  endif()
  # The layers read top-down: the engine knows nothing of the framework, the game or the
  # content; the framework nothing of the game or the content; the game nothing of the content.
  # Inside the game the shell sits above the puzzle, the puzzle above the map and the map above
  # progress: the puzzle and the map reach the common UI (game/shell) only through the
  # interfaces they declare.
  if(rel MATCHES "^src/platform/" AND header MATCHES "^(framework|game|content)/")
    set(fault "the engine does not know the layers above it")
  elseif(rel MATCHES "^src/framework/" AND header MATCHES "^(game|content)/")
    set(fault "the framework does not know the game or its content")
  elseif(rel MATCHES "^src/game/" AND header MATCHES "^content/")
    set(fault "the game does not know its content")
  elseif(rel MATCHES "^src/game/(puzzle|progress)/" AND header MATCHES "^game/shell/")
    set(fault "game/shell sits above the puzzle and progress")
  elseif(rel MATCHES "^src/game/map/" AND header MATCHES "^game/(shell|puzzle)/")
    set(fault "game/${CMAKE_MATCH_1} sits above the map")
  elseif(rel MATCHES "^src/game/progress/" AND header MATCHES "^game/(map|puzzle)/")
    set(fault "game/${CMAKE_MATCH_1} sits above progress")
  endif()
  # What only the engine's own objects call stays with them.
  if(header STREQUAL "platform/core/EngineInternal.h" AND NOT rel MATCHES "^src/platform/(core|time)/")
    set(fault "EngineInternal.h is for platform/core and platform/time only")
  endif()
  set(${out} "${fault}" PARENT_SCOPE)
endfunction()

# rubblex_door_wrapped_fault(<file> <module> <wrapped> <fault var>): what is wrong with <file>
# reaching a header of a library the engine wraps (<wrapped>: whether it is one of Ogg Vorbis,
# "tool", which tools may use, or any other, "engine"), or "".
function(rubblex_door_wrapped_fault rel module wrapped out)
  set(fault "")
  if(wrapped STREQUAL "tool" AND rel MATCHES "^tools/")
    # the sound generator encodes with libvorbis itself
  elseif(wrapped AND module STREQUAL "")
    set(fault "only the engine (src/platform) includes the libraries it wraps")
  endif()
  set(${out} "${fault}" PARENT_SCOPE)
endfunction()
