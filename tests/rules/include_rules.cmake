cmake_minimum_required(VERSION 3.25)
# The layers' include rules: the engine knows nothing of the game, the game reaches the
# system (SDL, OpenAL, mbed TLS, stb) only through the engine, and the engine's internal
# headers stay inside it. Lists every line that breaks one and fails.
#   cmake -DSOURCE=<project root> -P include_rules.cmake
set(broken "")

# An optional fourth argument is a pattern of includes allowed despite the first.
function(check_folder folder pattern why)
  file(GLOB_RECURSE files "${SOURCE}/${folder}/*.h" "${SOURCE}/${folder}/*.hpp" "${SOURCE}/${folder}/*.cpp")
  foreach(file ${files})
    file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include")
    foreach(line ${lines})
      if(line MATCHES "${pattern}" AND NOT (ARGC GREATER 3 AND line MATCHES "${ARGV3}"))
        file(RELATIVE_PATH name "${SOURCE}" "${file}")
        string(STRIP "${line}" line)
        string(APPEND broken "  ${name}: ${line} (${why})\n")
      endif()
    endforeach()
  endforeach()
  set(broken "${broken}" PARENT_SCOPE)
endfunction()

check_folder(engine "[<\"](game|scenes)/" "the engine includes no game header")
set(system_headers "[<\"](SDL|SDL2/|AL/|al\\.h|alc\\.h|openssl/|mbedtls/|psa/|stb_|stb/)")
check_folder(game "${system_headers}" "game code reaches the system through the engine")
check_folder(scenes "${system_headers}" "game code reaches the system through the engine")
# The engine's own workings: platform glue, the SDL renderers, the software quad filler
# and the tween cores behind the tween handles.
set(internal_headers
    "[<\"]engine/([a-z_]+/)*([a-z_]+_internal|sdl_[a-z_]+|software_[a-z_]+|tween/[a-z_]+_core)\\.h")
foreach(folder game scenes launcher)
  check_folder(${folder} "${internal_headers}" "the engine's internal headers stay inside it")
endforeach()

# The game's folders from the bottom floor up: a folder includes its own floor and those
# below, never one above, so the game's parts do not include each other in a circle.
set(game_floors support app catalogue sound board input ui start)
file(GLOB game_folders LIST_DIRECTORIES true RELATIVE "${SOURCE}/game" "${SOURCE}/game/*")
foreach(folder ${game_folders})
  if(IS_DIRECTORY "${SOURCE}/game/${folder}" AND NOT folder IN_LIST game_floors)
    string(APPEND broken "  game/${folder}/: a folder without a floor (add it to game_floors)\n")
  endif()
endforeach()
list(LENGTH game_floors floor_count)
math(EXPR last_floor "${floor_count} - 1")
foreach(level RANGE ${last_floor})
  list(GET game_floors ${level} folder)
  math(EXPR next "${level} + 1")
  if(next LESS floor_count)
    list(SUBLIST game_floors ${next} -1 above)
    string(JOIN "|" above_pattern ${above})
    check_folder(game/${folder} "[<\"]game/(${above_pattern})/" "game/${folder} includes no floor above it")
  endif()
endforeach()
check_folder(game "[<\"](scenes|launcher|tools)/" "the game includes no scene builder, launcher or tool")
check_folder(scenes "[<\"](launcher|tools)/" "the scenes include no launcher or tool")
# The solver sits below the game: of the game it knows only the clue computation it shares
# with the board, and of the engine only results and pictures.
check_folder(nonogram "[<\"](scenes|launcher|tools)/" "the solver includes nothing above the game")
check_folder(nonogram "[<\"]game/" "the solver uses only the game's clue computation"
             "[<\"]game/board/line_clues\\.h[>\"]")
check_folder(nonogram "[<\"]engine/" "the solver uses only the engine's results and pictures"
             "[<\"]engine/(core/result|gfx/image)\\.h[>\"]")

if(broken)
  message(FATAL_ERROR "include rules broken:\n${broken}")
endif()
message(STATUS "include rules hold")
