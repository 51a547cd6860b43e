cmake_minimum_required(VERSION 3.25)
# A bad script line is reported with its number and the run fails.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
file(WRITE "${WORK}/bad.script" "frames 1\njump 3 4\n")
execute_process(
  COMMAND "${GRIDLO}" --headless --script "${WORK}/bad.script" --data-dir "${WORK}/data" --resources "${RESOURCES}"
  RESULT_VARIABLE code
  ERROR_VARIABLE errors)
if(code EQUAL 0)
  message(FATAL_ERROR "a bad script line must fail the run")
endif()
if(NOT errors MATCHES "line 2")
  message(FATAL_ERROR "the message does not name line 2:\n${errors}")
endif()
