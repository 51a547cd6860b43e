cmake_minimum_required(VERSION 3.25)
# Installs the build under DESTDIR with PREFIX /usr, checks the installed files, and starts
# the installed game headless with no --resources: it must find its own and reach the
# opening page.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/data")
execute_process(COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${WORK}/root ${CMAKE_COMMAND} --install ${BUILD} --prefix /usr
                RESULT_VARIABLE installed OUTPUT_QUIET ERROR_VARIABLE errors)
if(NOT installed EQUAL 0)
  message(FATAL_ERROR "cmake --install failed:\n${errors}")
endif()
foreach(file usr/bin/gridlo usr/share/gridlo/resources/JsonFiles/Chapter/0.json usr/share/gridlo/resources/TotalPicture.png
             usr/share/applications/gridlo.desktop usr/share/icons/hicolor/256x256/apps/gridlo.png)
  if(NOT EXISTS "${WORK}/root/${file}")
    message(FATAL_ERROR "the install lacks ${file}")
  endif()
endforeach()

file(WRITE "${WORK}/script.txt" "wait 3\nstate state.json\nquit\n")
execute_process(
  COMMAND "${WORK}/root/usr/bin/gridlo" --headless --script "${WORK}/script.txt" --data-dir "${WORK}/data" --lang en
  WORKING_DIRECTORY "${WORK}"
  RESULT_VARIABLE code
  ERROR_VARIABLE errors)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the installed gridlo exited with ${code}:\n${errors}")
endif()
file(READ "${WORK}/state.json" state)
string(JSON page GET "${state}" game activePage)
if(NOT page STREQUAL "Open")
  message(FATAL_ERROR "the installed game did not reach the opening page: ${page}")
endif()
file(REMOVE_RECURSE "${WORK}")
