# Warnings for our own targets only; third-party headers come in as SYSTEM. A warning is
# an error (GRIDLO_WERROR, on by default) so that none piles up unseen.
option(GRIDLO_WERROR "Treat compiler warnings as errors" ON)
function(gridlo_warnings target)
  if(GRIDLO_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast
    -Wcast-align -Woverloaded-virtual -Wconversion -Wsign-conversion
    -Wnull-dereference -Wdouble-promotion -Wformat=2 -Wimplicit-fallthrough
    # GCC 12 also warns when a designated initializer leaves out members that have
    # default values, the very use designated initializers are for.
    -Wno-missing-field-initializers)
endfunction()
