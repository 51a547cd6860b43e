cmake_minimum_required(VERSION 3.25)
# The layers' include rules: the engine knows nothing of the game, and the game reaches
# the system (SDL, OpenAL, OpenSSL, stb) only through the engine. Lists every line that
# breaks one and fails.
#   cmake -DSOURCE=<project root> -P include_rules.cmake
set(broken "")

function(check_folder folder pattern why)
  file(GLOB_RECURSE files "${SOURCE}/${folder}/*.h" "${SOURCE}/${folder}/*.hpp" "${SOURCE}/${folder}/*.cpp")
  foreach(file ${files})
    file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include")
    foreach(line ${lines})
      if(line MATCHES "${pattern}")
        file(RELATIVE_PATH name "${SOURCE}" "${file}")
        string(STRIP "${line}" line)
        string(APPEND broken "  ${name}: ${line} (${why})\n")
      endif()
    endforeach()
  endforeach()
  set(broken "${broken}" PARENT_SCOPE)
endfunction()

check_folder(engine "[<\"](game|scenes)/" "the engine includes no game header")
set(system_headers "[<\"](SDL|SDL2/|AL/|al\\.h|alc\\.h|openssl/|stb_|stb/)")
check_folder(game "${system_headers}" "game code reaches the system through the engine")
check_folder(scenes "${system_headers}" "game code reaches the system through the engine")

if(broken)
  message(FATAL_ERROR "include rules broken:\n${broken}")
endif()
message(STATUS "include rules hold")
