cmake_minimum_required(VERSION 3.25)
# The widget gallery, driven headless: a tap is counted on its button and a swipe turns
# the masked scroller to its second page.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
execute_process(
  COMMAND "${GALLERY}" --headless --script "${SCRIPT}" --data-dir "${WORK}/data" --resources "${RESOURCES}"
  WORKING_DIRECTORY "${WORK}"
  RESULT_VARIABLE code
  ERROR_VARIABLE errors)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "gridlo-widgets exited with ${code}:\n${errors}")
endif()
if(NOT EXISTS "${WORK}/gallery.png")
  message(FATAL_ERROR "no screenshot")
endif()
file(READ "${WORK}/gallery.json" state)
set(seen "")
string(JSON count LENGTH "${state}" texts)
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
  string(JSON name GET "${state}" texts ${i} name)
  string(JSON text GET "${state}" texts ${i} text)
  list(APPEND seen "${name}=${text}")
endforeach()
foreach(expected "Button2Label=Tapped 1" "Button1Label=Tap me" "PageIndicator=page 2 / 3")
  if(NOT expected IN_LIST seen)
    message(FATAL_ERROR "expected ${expected}; texts were: ${seen}")
  endif()
endforeach()
