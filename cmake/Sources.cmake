# Helper: all .cpp files below a folder, re-globbed when files appear. Files in a folder
# named `web` are the browser build's replacements and are taken only there; the files they
# replace are named in cmake/Web.cmake.
function(gridlo_sources out dir)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS "${dir}/*.cpp")
  if(EMSCRIPTEN)
    foreach(replaced ${GRIDLO_WEB_REPLACED})
      list(REMOVE_ITEM found "${PROJECT_SOURCE_DIR}/${replaced}")
    endforeach()
  else()
    list(FILTER found EXCLUDE REGEX "/web/[^/]*$")
  endif()
  set(${out} ${found} PARENT_SCOPE)
endfunction()
