# Every library is built with coverage for libFuzzer and the address and undefined-behaviour
# sanitizers; the fuzz programs add libFuzzer's own main (tests/fuzz).
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "GRIDLO_FUZZ needs clang (CXX=clang++): libFuzzer is part of clang")
endif()
add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
add_link_options(-fsanitize=address,undefined)
