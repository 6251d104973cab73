#!/usr/bin/env bash
# Installs what the game needs, builds everything and runs every test headless.
#   ./test.sh             the normal build in build/
#   ./test.sh --sanitize  AddressSanitizer + UndefinedBehaviorSanitizer build in build-sanitize/
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$ROOT/tools/setup.sh"

# No display, no sound card: SDL's offscreen driver, OpenAL Soft's null device.
export DUSTRUNNER_HEADLESS=1 SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null

dr_install_packages
dr_build "$ROOT/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDUSTRUNNER_BUILD_DATA=ON -DDUSTRUNNER_SANITIZE=OFF
dir="$ROOT/build"

if [[ "${1:-}" == "--sanitize" ]]; then
  dir="$ROOT/build-sanitize"
  # The sanitizer tree reads the data folder that the normal build made.
  dr_build "$dir" -DCMAKE_BUILD_TYPE=Debug -DDUSTRUNNER_SANITIZE=ON -DDUSTRUNNER_BUILD_DATA=OFF -- dustrunner
  if [[ -d "$ROOT/build/bin/data" && ! -e "$dir/bin/data" ]]; then
    ln -s "$ROOT/build/bin/data" "$dir/bin/data"
  fi
  dr_build "$dir" -DCMAKE_BUILD_TYPE=Debug -DDUSTRUNNER_SANITIZE=ON -DDUSTRUNNER_BUILD_DATA=OFF
  # Leaks of our own code fail the test that made them; tools/lsan.supp names the few system libraries
  # that keep their caches until exit.
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  export LSAN_OPTIONS="suppressions=$ROOT/tools/lsan.supp:print_suppressions=0"
elif [[ $# -gt 0 ]]; then
  echo "usage: ./test.sh [--sanitize]" >&2
  exit 2
fi

ctest --test-dir "$dir" --output-on-failure -j "$(nproc)" --timeout 300
