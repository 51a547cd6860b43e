# The browser build: Debian's emscripten, with SDL2 and mbed TLS compiled for WebAssembly by
# scripts/install-web-deps.sh into GRIDLO_WEB_PREFIX. The targets below stand in for the
# desktop's packages under the same names, so the layers' own CMake files stay as they are.
set(GRIDLO_WEB_PREFIX "${PROJECT_SOURCE_DIR}/build-web/deps/prefix" CACHE PATH
    "Where install-web-deps.sh put SDL2, mbed TLS and the header-only libraries")
set(GRIDLO_WEB_RESOURCES "${PROJECT_SOURCE_DIR}/build/resources" CACHE PATH
    "The resource folder the content builder made; packed into the page's data")
if(NOT EXISTS "${GRIDLO_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "No browser libraries in ${GRIDLO_WEB_PREFIX}: run scripts/install-web-deps.sh")
endif()
set(GRIDLO_BENCHMARKS OFF CACHE BOOL "" FORCE)

# Exceptions are part of the game's error handling (the JSON reader throws), and the browser
# runs them natively.
add_compile_options(-fwasm-exceptions)
# The desktop's compiler holds the warnings line (warnings are errors there); these are the
# browser compiler's own notes on code that is right for both (its standard library keeps
# coroutines in experimental).
set(GRIDLO_WERROR OFF CACHE BOOL "" FORCE)
function(gridlo_warnings target)
  _gridlo_warnings(${target})
  target_compile_options(${target} PRIVATE
    -Wno-deprecated-experimental-coroutine -Wno-double-promotion -Wno-unused-private-field)
endfunction()
add_link_options(-fwasm-exceptions)

add_library(Threads::Threads INTERFACE IMPORTED)  # no threads: a plain page is not cross-origin isolated

add_library(SDL2::SDL2 STATIC IMPORTED)
set_target_properties(SDL2::SDL2 PROPERTIES
  IMPORTED_LOCATION "${GRIDLO_WEB_PREFIX}/lib/libSDL2.a"
  INTERFACE_INCLUDE_DIRECTORIES "${GRIDLO_WEB_PREFIX}/include;${GRIDLO_WEB_PREFIX}/include/SDL2")

add_library(OpenAL::OpenAL INTERFACE IMPORTED)  # emscripten's OpenAL on Web Audio
set_target_properties(OpenAL::OpenAL PROPERTIES INTERFACE_LINK_OPTIONS "-lopenal")

add_library(MbedTLS::crypto STATIC IMPORTED)
set_target_properties(MbedTLS::crypto PROPERTIES
  IMPORTED_LOCATION "${GRIDLO_WEB_PREFIX}/lib/libmbedcrypto.a"
  INTERFACE_INCLUDE_DIRECTORIES "${GRIDLO_WEB_PREFIX}/include")

add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES "${GRIDLO_WEB_PREFIX}/include")

# Debian ships stb's implementations in a shared library; the browser build compiles them
# itself (engine/web/stb_implementations.cpp).
add_library(PkgConfig::STB INTERFACE IMPORTED)
set_target_properties(PkgConfig::STB PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES "${GRIDLO_WEB_PREFIX}/include/stb")

# Desktop sources that engine/web/ replaces.
set(GRIDLO_WEB_REPLACED
  engine/services/background_worker.cpp
  engine/app/run_loop.cpp
  engine/platform/platform_offers.cpp
  engine/platform/later_fetcher.cpp)
