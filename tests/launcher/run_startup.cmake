cmake_minimum_required(VERSION 3.25)
# Runs the game headless from the splash to the opening page with a solved stage waiting
# in the cloud folder, and checks the state dump: the opening page is shown and the
# cloud's flag is on the device.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/cloud" "${WORK}/data")
# Flags of stages 0 to 3, stage 3 solved on another device (NUL bytes need printf).
execute_process(COMMAND sh -c "printf '\\000\\000\\000\\001' > '${WORK}/cloud/save_data.sav'" RESULT_VARIABLE made)
if(NOT made EQUAL 0)
  message(FATAL_ERROR "could not write the cloud file")
endif()

execute_process(
  COMMAND "${GRIDLO}" --headless --script "${SCRIPT}" --data-dir "${WORK}/data"
          --resources "${RESOURCES}" --cloud-dir "${WORK}/cloud" --lang en --seed 7
  WORKING_DIRECTORY "${WORK}"
  RESULT_VARIABLE code
  ERROR_VARIABLE errors)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "gridlo exited with ${code}:\n${errors}")
endif()
foreach(picture splash.png open.png state.json)
  if(NOT EXISTS "${WORK}/${picture}")
    message(FATAL_ERROR "the script did not make ${picture}")
  endif()
endforeach()

file(READ "${WORK}/state.json" state)
string(JSON scene GET "${state}" scene)
string(JSON page GET "${state}" game activePage)
string(JSON fading GET "${state}" game fading)
string(JSON flags GET "${state}" preferences CompleteData)
if(NOT scene STREQUAL "Main" OR NOT page STREQUAL "Open" OR fading)
  message(FATAL_ERROR "expected the Main scene's opening page, got scene ${scene}, page ${page}, fading ${fading}")
endif()
# Base64 of the flags starts with 00 00 00 01: "AAAAAQ".
string(SUBSTRING "${flags}" 0 6 head)
if(NOT head STREQUAL "AAAAAQ")
  message(FATAL_ERROR "the cloud's solved stage did not reach the device: CompleteData ${flags}")
endif()
