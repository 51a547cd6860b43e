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

# The page downloads its resources before the game starts, so it gets the slim set: the
# CJK font cut to the characters of the game's texts (music is already Ogg), and the pictures
# recompressed losslessly (the same pixels in fewer bytes; kept by content in png-cache/, as
# this is slow).
font=Fonts/NotoSansCJK-Regular.ttc
rm -rf "$web/resources"
mkdir -p "$web/resources" "$web/png-cache"
cp -r "$desktop/resources/." "$web/resources/"
rm "$web/resources/$font"
/usr/bin/python3 "$root/tools/content_builder/subset_font.py" "$desktop/resources/$font" "$web/resources" \
  "$web/resources/$font" "$root/game" "$root/scenes"
export web
find "$web/resources" -name '*.png' -print0 | xargs -0 -r -n 1 -P "$jobs" bash -c '
  kept="$web/png-cache/$(sha1sum < "$0" | cut -c1-40).png"
  [ -f "$kept" ] || { optipng -quiet -o2 -strip all -out "$kept.part" "$0" && mv "$kept.part" "$kept"; }
  [ "$(stat -c %s "$kept")" -lt "$(stat -c %s "$0")" ] && cp "$kept" "$0"
  true'

# What the opening pages do not show (later chapters' pictures, the music) is left out of the
# first download: packs beside the page, fetched when the game first asks for them.
mapfile -t later_packs < <(/usr/bin/python3 "$root/tools/web/split_later.py" "$web/resources" "$web")

# The data is packed when the page is linked: a stamp that changes with the resources makes
# the link run again.
digest="$(cd "$web/resources" && find . -type f -print0 | sort -z | xargs -0 sha1sum | sha1sum)"
[ "$(cat "$web/resources.stamp" 2>/dev/null)" = "$digest" ] || echo "$digest" > "$web/resources.stamp"

emcmake cmake -S "$root" -B "$web/cmake" -DCMAKE_BUILD_TYPE=Release \
  -DGRIDLO_WEB_PREFIX="$web/deps/prefix" -DGRIDLO_WEB_RESOURCES="$web/resources" -DGRIDLO_WEB_OUT="$web" > "$web/cmake.log" \
  || { cat "$web/cmake.log"; exit 1; }
cmake --build "$web/cmake" -j "$jobs" --target gridlo
sed -i "s/@GRIDLO_DATA_BYTES@/$(stat -c %s "$web/index.data")/" "$web/index.html"

# To be installed on a phone's home screen: the icons, drawn by the content builder, and the
# manifest; a service worker keeps the files for offline play, in a cache named after them.
content_tool="$desktop/tools/content_builder/gridlo-content"
"$content_tool" icon "$web/favicon.png" 32
"$content_tool" icon "$web/icon-192.png" 192
"$content_tool" icon "$web/icon-512.png" 512
"$content_tool" icon "$web/icon-maskable-512.png" 512 --maskable
cp "$root/engine/web/index.webmanifest" "$web/index.webmanifest"
files=(index.html index.js index.wasm index.data index.webmanifest favicon.png icon-192.png icon-512.png icon-maskable-512.png
       "${later_packs[@]}")
version="$(cd "$web" && cat "${files[@]}" | sha1sum | cut -c1-16)"
list="$(printf "'%s', " "${files[@]}")"
sed -e "s/@GRIDLO_VERSION@/$version/" -e "s/@GRIDLO_FILES@/[${list%, }]/" "$root/engine/web/service-worker.js" \
  > "$web/service-worker.js"

# Each text file also as Brotli and gzip, which serve.py sends to browsers that take them.
for f in index.html index.js index.wasm index.data index.webmanifest service-worker.js; do
  if [ ! -f "$web/$f.br" ] || [ "$web/$f" -nt "$web/$f.br" ]; then
    brotli -q 11 -f -o "$web/$f.br" "$web/$f"
    gzip -9 -n -c "$web/$f" > "$web/$f.gz"
  fi
done
echo "The page is in $web (build $version): $(du -h "$web/index.wasm" | cut -f1) wasm, $(du -h "$web/index.data" | cut -f1) data;" \
  "$(cat "$web"/index.{html,js,wasm,data}.br | wc -c) bytes to download as Brotli first, ${#later_packs[@]} packs later"
