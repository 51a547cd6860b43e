#!/usr/bin/env bash
# The few pictures the README shows, kept in docs/pictures/: the main page, the stage list,
# a stage being played and the gallery, in English on a small phone. Made headless and
# deterministically, so that --check can tell when the game no longer looks like them.
#   scripts/docs-pictures.sh [BUILD_DIR] [--check]
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(realpath "${1:-build}")"
check="${2:-}"
game="$build/launcher/gridlo"
[ -x "$game" ] || { echo "docs-pictures: $game is missing; build first" >&2; exit 2; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# A player who finished the first chapter and is on chapter 1.
stages=$(grep -o '"uniqueKey"' "$build/resources/JsonFiles/Chapter/0.json" | wc -l)
flags=$(head -c "$stages" /dev/zero | tr '\0' '\1' | base64 -w0)
cat > "$work/main.txt" <<'SCRIPT'
wait 3
tapobj OpenPlayButton
wait 1.5
shot main.png
tapobj ClickToStartButton
wait 1.5
shot stage_list.png
tapobj GameListCloseButton
wait 1
tapobj MainListButton
wait 1
shot gallery.png
quit
SCRIPT
cat > "$work/play.txt" <<'SCRIPT'
wait 3.5
tapobj HintButton
wait 1
tapobj HintButton
wait 1.5
shot play.png
quit
SCRIPT

shoot() {  # script [options...]
  local script="$1" data="$work/data-$(basename "$1" .txt)"
  shift
  mkdir -p "$data" "$work/out"
  printf '{"CompleteData": "%s", "ActiveChapterIndex": 1}\n' "$flags" > "$data/preferences.json"
  (cd "$work/out" && "$game" --headless --resources "$build/resources" --data-dir "$data" \
     --pictures-dir "$work/pictures" --lang en --window 360x780 --seed 1 --script "$script" "$@" \
     > /dev/null 2> "$data/errors.txt") || { cat "$data/errors.txt" >&2; exit 1; }
}
shoot "$work/main.txt"
shoot "$work/play.txt" --stage "$stages"

kept="$root/docs/pictures"
if [ "$check" = "--check" ]; then
  stale=()
  for picture in "$work"/out/*.png; do
    cmp -s "$picture" "$kept/$(basename "$picture")" || stale+=("$(basename "$picture")")
  done
  if [ ${#stale[@]} -gt 0 ]; then
    echo "docs-pictures: ${stale[*]} in docs/pictures/ no longer show the game; make docs-pictures renews them"
    exit 1
  fi
  echo "docs-pictures: docs/pictures/ shows the game as it is"
else
  mkdir -p "$kept"
  cp "$work"/out/*.png "$kept/"
  echo "docs-pictures: $(ls "$work"/out/*.png | wc -l) pictures in docs/pictures/"
fi
