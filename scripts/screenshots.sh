#!/usr/bin/env bash
# Runs the game headless through its pages and popups in every language at three phone
# sizes and writes the pictures to <build>/screenshots/<language>/<width>x<height>/.
#   scripts/screenshots.sh [BUILD_DIR]
set -euo pipefail

build="${1:-build}"
game="$build/launcher/gridlo"
resources="$build/resources"
out="$build/screenshots"
[ -x "$game" ] || { echo "screenshots: $game is missing; build first" >&2; exit 2; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Chapter 0's stages are the first keys of the game-wide list: completing them all opens
# chapter 1, so the gallery has a collage and a cover to show.
first_chapter_stages=$(grep -o '"uniqueKey"' "$resources/JsonFiles/Chapter/0.json" | wc -l)
flags=$(head -c "$first_chapter_stages" /dev/zero | tr '\0' '\1' | base64 -w0)
seeded="{\"CompleteData\": \"$flags\", \"ActiveChapterIndex\": 1}"

# A first run: opening, intro, the first chapter's page, the tutorial stage.
cat > "$work/first_run.txt" <<'SCRIPT'
wait 3
shot open.png
tapobj OpenPlayButton
wait 10
shot intro.png
tapobj IntroPlayButton
wait 6.5
shot chapter.png
tapobj ChapterNextButton
wait 2
shot howto.png
quit
SCRIPT

# A player who finished the first chapter: the main page, the stage list, the gallery, exit.
cat > "$work/main_pages.txt" <<'SCRIPT'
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
tapobj ClearListItem_0
wait 1
shot gallery_chapter.png
tapobj ClearListBackButton
wait 0.5
tapobj ClearListItem_1
wait 1
shot gallery_cover.png
tapobj ClearListCloseButton
wait 1
tapobj MainBackButton
wait 3.5
shot exit.png
quit
SCRIPT

# A stage of chapter 1 on the play page, its pause popup and the settings panel.
cat > "$work/play.txt" <<'SCRIPT'
wait 3.5
shot play.png
tapobj PauseButton
wait 1
shot pause.png
tapobj PauseResumeButton
wait 1
tapobj SettingButton
wait 1
shot settings.png
quit
SCRIPT

# Where the board stands, to lose its lives by tapping (scripts/fail_taps.py).
printf 'wait 3.5\nstate probe.json\nquit\n' > "$work/probe.txt"
no_auto_fill="{\"CompleteData\": \"$flags\", \"ActiveChapterIndex\": 1, \"AutoFill\": 0}"

run() {  # language size script data-preferences [extra options...]
  local lang="$1" size="$2" script="$3" prefs="$4"
  shift 4
  local dir="$out/$lang/$size" data="$work/data-$lang-$size-$(basename "$script" .txt)"
  mkdir -p "$dir" "$data"
  [ -n "$prefs" ] && printf '%s\n' "$prefs" > "$data/preferences.json"
  (cd "$dir" && "$OLDPWD/$game" --headless --resources "$OLDPWD/$resources" --data-dir "$data" \
     --pictures-dir "$work/pictures" --lang "$lang" --window "$size" --seed 1 --script "$script" "$@" \
     > /dev/null 2> "$data/errors.txt") || { cat "$data/errors.txt" >&2; exit 1; }
}

rm -rf "$out"
for lang in en ko ja; do
  for size in 540x960 720x1280 1080x2340; do
    run "$lang" "$size" "$work/first_run.txt" ""
    run "$lang" "$size" "$work/main_pages.txt" "$seeded"
    run "$lang" "$size" "$work/play.txt" "$seeded" --stage "$first_chapter_stages"
    # The fail popup: every cell of the emptiest rows tapped with auto-check on.
    run "$lang" "$size" "$work/probe.txt" "$no_auto_fill" --stage "$first_chapter_stages"
    { echo "wait 3.5"; python3 "$(dirname "$0")/fail_taps.py" "$out/$lang/$size/probe.json"
      printf 'wait 1.5\nshot fail.png\nquit\n'; } > "$work/fail.txt"
    rm "$out/$lang/$size/probe.json"
    run "$lang" "$size" "$work/fail.txt" "$no_auto_fill" --stage "$first_chapter_stages"
    echo "screenshots: $lang $size"
  done
done
# The flow's pages and popups reached by playing (tutorial, stage clear, fail, advert,
# all clear) in every language at the same three sizes: <out>/flow/<language>/<size>/.
flow="$build/tests/launcher/flow_screenshots"
if [ -x "$flow" ]; then
  GRIDLO_FLOW_SHOTS="$out/flow" "$flow" > "$work/flow.txt" 2>&1 || { cat "$work/flow.txt" >&2; exit 1; }
  echo "screenshots: the flow in $out/flow"
fi
echo "screenshots: $(find "$out" -name '*.png' | wc -l) pictures in $out"
