#!/usr/bin/env bash
# Brings a Debian 12 machine to the point where the browser build of Gridlo builds and its
# browser test runs: Debian's emscripten and Chromium, then SDL2 and mbed TLS compiled for
# WebAssembly from Debian's own source packages (nothing downloaded from anywhere else, nothing
# kept in the repository). Idempotent: packages are asked of dpkg first, and the libraries are
# built once into the prefix given as the first argument (default build-web/deps).
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
deps="$(realpath -m "${1:-$root/build-web/deps}")"
prefix="$deps/prefix"

packages=(emscripten dpkg-dev chromium python3-websockets fonttools nlohmann-json3-dev libstb-dev brotli optipng)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo -n); fi
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -q && "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}" \
    || { echo "Could not install ${missing[*]}: install them as root (apt-get install ${missing[*]}) and run again." >&2; exit 1; }
fi

# Debian's emscripten needs its own node modules (acorn) and no network at link time.
export NODE_PATH=/usr/share/nodejs

if [ -f "$prefix/lib/libSDL2.a" ] && [ -f "$prefix/lib/libmbedcrypto.a" ] && [ -f "$prefix/include/nlohmann/json.hpp" ]; then
  exit 0
fi

# Source packages through a private apt configuration, so that the machine's own lists and
# sources stay as they are and no root is needed: the deb-src lines mirror the machine's deb ones.
apt_dir="$deps/apt"
mkdir -p "$apt_dir/parts" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$deps/src"
: > "$apt_dir/parts/sources.list"
for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
  [ -f "$f" ] && sed -n 's/^deb \(.*debian.*\)$/deb-src \1/p' "$f" >> "$apt_dir/parts/sources.list"
done
for f in /etc/apt/sources.list.d/*.sources; do
  [ -f "$f" ] && grep -q 'debian' "$f" && sed 's/^Types: deb$/Types: deb-src/' "$f" > "$apt_dir/parts/$(basename "$f")"
done
cat > "$apt_dir/apt.conf" <<CONF
Dir::Etc::SourceList "$apt_dir/parts/sources.list";
Dir::Etc::SourceParts "$apt_dir/parts";
Dir::State::Lists "$apt_dir/lists";
Dir::Cache "$apt_dir/cache";
Debug::NoLocking "true";
CONF
export APT_CONFIG="$apt_dir/apt.conf"
apt-get update -q > "$deps/apt-update.log" 2>&1 || { cat "$deps/apt-update.log"; exit 1; }
(cd "$deps/src" && apt-get source -q --download-only libsdl2 mbedtls > "$deps/apt-source.log" 2>&1) \
  || { cat "$deps/apt-source.log"; exit 1; }

unpack() {  # the upstream tarball of a source package, into src/<name>
  local name="$1" tarball
  tarball="$(ls "$deps/src/${name}"_*.orig.tar.* | head -n 1)"
  rm -rf "$deps/src/$name" && mkdir -p "$deps/src/$name"
  tar -xf "$tarball" -C "$deps/src/$name" --strip-components=1
}

jobs="${JOBS:-$(nproc)}"
unpack libsdl2
emcmake cmake -S "$deps/src/libsdl2" -B "$deps/build-sdl2" -DCMAKE_BUILD_TYPE=Release \
  -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DCMAKE_INSTALL_PREFIX="$prefix" > "$deps/sdl2.log" 2>&1 \
  || { tail -n 40 "$deps/sdl2.log"; exit 1; }
cmake --build "$deps/build-sdl2" -j "$jobs" >> "$deps/sdl2.log" 2>&1 && cmake --install "$deps/build-sdl2" >> "$deps/sdl2.log" 2>&1 \
  || { tail -n 40 "$deps/sdl2.log"; exit 1; }

unpack mbedtls
emcmake cmake -S "$deps/src/mbedtls" -B "$deps/build-mbedtls" -DCMAKE_BUILD_TYPE=Release \
  -DENABLE_TESTING=OFF -DENABLE_PROGRAMS=OFF -DCMAKE_INSTALL_PREFIX="$prefix" > "$deps/mbedtls.log" 2>&1 \
  || { tail -n 40 "$deps/mbedtls.log"; exit 1; }
cmake --build "$deps/build-mbedtls" -j "$jobs" >> "$deps/mbedtls.log" 2>&1 && cmake --install "$deps/build-mbedtls" >> "$deps/mbedtls.log" 2>&1 \
  || { tail -n 40 "$deps/mbedtls.log"; exit 1; }

# Header-only libraries from Debian, copied so that the browser build never sees the
# machine's own include folder (its headers are for this machine, not for WebAssembly).
mkdir -p "$prefix/include/stb"
cp -r /usr/include/nlohmann "$prefix/include/"
cp /usr/include/stb/*.h "$prefix/include/stb/"
echo "Browser build libraries ready in $prefix"
