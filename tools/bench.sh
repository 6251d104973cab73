#!/usr/bin/env bash
# Builds and runs the benchmarks; prints figures, asserts nothing.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$ROOT/tools/setup.sh"
export DUSTRUNNER_HEADLESS=1 SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null
dr_install_packages
dr_build "$ROOT/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDUSTRUNNER_BUILD_DATA=ON -DDUSTRUNNER_SANITIZE=OFF -- dustrunner-bench particles-bench cards-bench
"$ROOT/build/bin/dustrunner-bench" "${1:-5}"
for extra in "$ROOT"/build/bin/*-bench; do
  [[ "$extra" == */dustrunner-bench ]] && continue
  [[ -x "$extra" ]] && "$extra"
done
