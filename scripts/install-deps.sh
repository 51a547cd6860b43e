#!/usr/bin/env bash
# Brings a Debian 12 machine to the point where Gridlo builds, tests and runs.
# Idempotent: asks dpkg first and only touches apt when something is missing.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  libsdl2-dev libopenal-dev libopenal1 nlohmann-json3-dev libstb-dev libmbedtls-dev libvorbis-dev openssl
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-noto-cjk fonts-dejavu-core fonts-material-design-icons-iconfont
  vorbis-tools librsvg2-bin
  clang libclang-rt-14-dev
  python3
  xvfb xauth libgl1-mesa-dri
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

cannot_install() {
  echo "Gridlo needs these Debian packages, which are not installed: ${missing[*]}" >&2
  echo "$1 Install them with:" >&2
  echo "  sudo apt-get install --no-install-recommends ${missing[*]}" >&2
  exit 1
}

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  # Never wait for a password: a build must not hang on a prompt.
  if ! command -v sudo > /dev/null; then cannot_install "This is not root and there is no sudo."; fi
  if ! sudo -n true 2> /dev/null; then cannot_install "sudo needs a password here."; fi
  sudo_cmd=(sudo -n)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q || cannot_install "apt-get update failed."
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}" || cannot_install "apt-get install failed."
