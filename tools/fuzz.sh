#!/usr/bin/env bash
# Builds the file-loader fuzz targets with clang in build-fuzz/ and runs each in turn, one at a time.
# Usage: tools/fuzz.sh [SECONDS | --runs N] [TARGET...]
#   SECONDS    time per target (default 60)
#   --runs N   a number of runs per target instead of a time
#   TARGET     profile_fuzzer, highscore_fuzzer, image_fuzzer, bitmapfont_fuzzer, settings_fuzzer,
#              sound_fuzzer (default: all)
# The picture, font, settings and sound targets start from seeds taken from the game's own data folder
# (build/bin/data, made by ./test.sh). Findings (crash-*, leak-*, timeout-*, oom-*) are written to
# build-fuzz/findings/; the script fails on any. Each target ends with libFuzzer's summary line: runs,
# edges ("cov") and the time taken.
set -euo pipefail
cd "$(dirname "$0")/.."

limit=(-max_total_time=60)
if [[ "${1:-}" == "--runs" ]]; then
  limit=(-runs="$2")
  shift 2
elif [[ "${1:-}" =~ ^[0-9]+$ ]]; then
  limit=(-max_total_time="$1")
  shift
fi
all=(profile_fuzzer highscore_fuzzer image_fuzzer bitmapfont_fuzzer settings_fuzzer sound_fuzzer)
targets=("$@")
[[ ${#targets[@]} -gt 0 ]] || targets=("${all[@]}")

CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DDUSTRUNNER_FUZZ=ON -DDUSTRUNNER_BUILD_DATA=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz -j2 --target "${targets[@]}"

data=build/bin/data
# Seeds for a target: files of the game's data folder, each a real example of what the loader reads.
seeds_of() {
  case "$1" in
    image_fuzzer)
      echo graphics/bullet2.png graphics/slider.png graphics/particle1.png graphics/locked.png \
        graphics/clockHand.png graphics/shootout/bg.jpg graphics/duckShoot/duckShootBG.jpg ;;
    bitmapfont_fuzzer) echo fonts/oldtown.fnt fonts/nashville.fnt fonts/pointedly.fnt ;;
    settings_fuzzer) echo default.ini ;;
    sound_fuzzer) echo sound/buttonMO.wav sound/buttonclick.wav sound/tick.ogg sound/card_landing_on_card.ogg ;;
  esac
}

# The same few system libraries are excused from leak reports as in ./test.sh --sanitize.
export LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp:print_suppressions=0"
mkdir -p build-fuzz/findings
for target in "${targets[@]}"; do
  corpus="build-fuzz/corpus/${target}"
  seeds="build-fuzz/seeds/${target}"
  mkdir -p "${corpus}" "${seeds}"
  for file in $(seeds_of "${target}"); do
    if [[ -f "${data}/${file}" ]]; then
      cp "${data}/${file}" "${seeds}/"
    else
      echo "warning: ${data}/${file} is missing; build the game data first (./test.sh)" >&2
    fi
  done
  max_len=()
  [[ -n "$(seeds_of "${target}")" ]] || max_len=(-max_len=4096)
  echo "== ${target}: ${limit[*]}"
  start=$(date +%s)
  "build-fuzz/bin/${target}" "${limit[@]}" "${max_len[@]}" -timeout=10 -print_final_stats=1 \
    -artifact_prefix="build-fuzz/findings/${target}-" "${corpus}" "${seeds}" 2>&1 |
    grep -E "INITED|DONE|^Done|stat::number_of_executed_units|stat::peak_rss|ERROR|SUMMARY" || true
  echo "== ${target}: $(($(date +%s) - start)) s"
done
if compgen -G "build-fuzz/findings/*" >/dev/null; then
  echo "Findings in build-fuzz/findings/" >&2
  exit 1
fi
echo "No findings."
