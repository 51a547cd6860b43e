#!/usr/bin/env bash
# Rebuilds content/pictures/emoji/ from Microsoft's Fluent Emoji, flat style (MIT
# licence), as packaged for the npm registry by Iconify:
#   @iconify-json/fluent-emoji-flat 1.2.6
# Each emoji listed in pictures.txt is rasterised with rsvg-convert (Debian's
# librsvg2-bin) and turned into a stage picture by `gridlo-content gridify`, which also
# touches it up until line logic alone solves every stage.
#
# Usage: content/recipes/emoji/convert.sh path/to/gridlo-content [PICTURE-PATTERN]
#   PICTURE-PATTERN (a grep pattern) converts only the matching lines of pictures.txt.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
export out="$here/../../pictures/emoji"
export tool
tool=$(realpath "${1:?usage: convert.sh path/to/gridlo-content [PICTURE-PATTERN]}")
pattern=${2:-.}
package="@iconify-json/fluent-emoji-flat@1.2.6"

export work
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$work" && npm pack --silent "$package" >/dev/null && tar xzf ./*.tgz)

convert_one() {
  local name=$1 id=$2 width=$3 height=$4
  shift 4
  node -e '
    const set = require(process.argv[1]);
    const alias = set.aliases && set.aliases[process.argv[2]];
    const icon = set.icons[alias ? alias.parent : process.argv[2]];
    if (!icon) { console.error("no emoji named " + process.argv[2]); process.exit(1); }
    const w = icon.width || set.width, h = icon.height || set.height;
    process.stdout.write(`<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 ${w} ${h}">${icon.body}</svg>`);
  ' "$work/package/icons.json" "$id" >"$work/$id.svg"
  local side=$(( (width > height ? width : height) * 32 ))
  rsvg-convert -w "$side" -h "$side" "$work/$id.svg" -o "$work/$id.png"
  mkdir -p "$(dirname "$out/$name.png")"
  "$tool" gridify "$work/$id.png" "$out/$name.png" "$width" "$height" "$@"
}
export -f convert_one

grep -v -e '^#' -e '^[[:space:]]*$' "$here/pictures.txt" | grep -e "$pattern" |
  xargs -P "${JOBS:-$(nproc)}" -L 1 bash -c 'convert_one "$@"' _
