#!/usr/bin/env bash
# Builds the browser page into the web build folder: index.html, the game's script and wasm,
# and its data, from the desktop build's resources (the content builder runs there).
#   build-web.sh DESKTOP_BUILD WEB_BUILD [JOBS]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
desktop="$(realpath -m "$1")"
web="$(realpath -m "$2")"
jobs="${3:-$(nproc)}"
export NODE_PATH=/usr/share/nodejs  # Debian's emscripten finds its node modules there

bash "$root/scripts/install-web-deps.sh" "$web/deps"

# The page downloads every resource before the game starts, so it gets the slim set: the
# CJK font cut to the characters of the game's texts (music is already Ogg).
font=Fonts/NotoSansCJK-Regular.ttc
rm -rf "$web/resources"
mkdir -p "$web/resources"
cp -r "$desktop/resources/." "$web/resources/"
rm "$web/resources/$font"
/usr/bin/python3 "$root/tools/content_builder/subset_font.py" "$desktop/resources/$font" "$web/resources" \
  "$web/resources/$font" "$root/game" "$root/scenes"

# The data is packed when the page is linked: a stamp that changes with the resources makes
# the link run again.
digest="$(cd "$web/resources" && find . -type f -print0 | sort -z | xargs -0 sha1sum | sha1sum)"
[ "$(cat "$web/resources.stamp" 2>/dev/null)" = "$digest" ] || echo "$digest" > "$web/resources.stamp"

emcmake cmake -S "$root" -B "$web/cmake" -DCMAKE_BUILD_TYPE=Release \
  -DGRIDLO_WEB_PREFIX="$web/deps/prefix" -DGRIDLO_WEB_RESOURCES="$web/resources" -DGRIDLO_WEB_OUT="$web" > "$web/cmake.log" \
  || { cat "$web/cmake.log"; exit 1; }
cmake --build "$web/cmake" -j "$jobs" --target gridlo
echo "The page is in $web: index.html $(du -h "$web/index.wasm" | cut -f1) wasm, $(du -h "$web/index.data" | cut -f1) data"
