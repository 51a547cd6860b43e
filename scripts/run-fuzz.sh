#!/usr/bin/env bash
# Runs every libFuzzer target of a GRIDLO_FUZZ build for a set time, one after another.
# Each starts from the committed seeds (tests/fuzz/corpus/<target>) plus what earlier runs
# found (<build>/corpus/<target>); a crashing input is kept as
# tests/fuzz/crashes/<target>-<hash>. Exits non-zero when any target found a crash.
#   scripts/run-fuzz.sh BUILD_DIR SECONDS_PER_TARGET [TARGET...]
set -uo pipefail

build=$1
seconds=$2
shift 2
root=$(cd "$(dirname "$0")/.." && pwd)
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  # Every fuzz program the build made, so a target added to the build is fuzzed without
  # being listed here too.
  for program in "$build"/tests/fuzz/fuzz_*; do
    name=${program##*/fuzz_}
    [ -x "$program" ] && [[ $name != replay_* ]] && targets+=("$name")
  done
  if [ ${#targets[@]} -eq 0 ]; then
    echo "no fuzz programs in $build/tests/fuzz (configure with -DGRIDLO_FUZZ=ON and CXX=clang++)" >&2
    exit 2
  fi
fi
mkdir -p "$root/tests/fuzz/crashes"

extra_seeds() {
  case $1 in
    font) ls /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf \
             /usr/share/fonts/truetype/material-design-icons-iconfont/*.ttf 2>/dev/null ;;
    ogg)
      if command -v oggenc > /dev/null && [ -f "$root/tests/fuzz/corpus/wav/mono16.wav" ]; then
        oggenc -Q -o "$build/seed-tone.ogg" "$root/tests/fuzz/corpus/wav/mono16.wav" && echo "$build/seed-tone.ogg"
      fi ;;
  esac
}

failed=()
for target in "${targets[@]}"; do
  program="$build/tests/fuzz/fuzz_$target"
  if [ ! -x "$program" ]; then
    echo "no fuzz program $program (configure with -DGRIDLO_FUZZ=ON and CXX=clang++)" >&2
    exit 2
  fi
  corpus="$build/corpus/$target"
  mkdir -p "$corpus"
  for seed in $(extra_seeds "$target"); do cp -n "$seed" "$corpus/" 2>/dev/null || true; done
  echo "== $target: $seconds s"
  log="$build/fuzz-$target.log"
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 LSAN_OPTIONS=suppressions="$root/tests/lsan.supp" \
  "$program" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$root/tests/fuzz/crashes/$target-" \
    "$corpus" "$root/tests/fuzz/corpus/$target" > "$log" 2>&1
  status=$?
  grep -E "^stat::number_of_executed_units|^stat::peak_rss_mb|^#[0-9]+ +DONE" "$log" | sed "s/^/   /"
  if [ $status -ne 0 ]; then
    failed+=("$target")
    echo "   FOUND A CRASH (see $log and tests/fuzz/crashes/)"
  fi
done
if [ ${#failed[@]} -ne 0 ]; then
  echo "fuzz targets with findings: ${failed[*]}" >&2
  exit 1
fi
echo "no crash in ${#targets[@]} targets"
