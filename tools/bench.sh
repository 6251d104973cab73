#!/usr/bin/env bash
# Builds and runs the benchmarks; prints figures, asserts nothing.
#   tools/bench.sh [SECONDS]   SECONDS: how long the main-loop benchmark measures each case (default 5)
# Prints the software renderer's frame cost per scene ("scene NAME median MS worst MS" over 600 frames),
# then, when an X server can be had (Xvfb), the real program beside AisleRiot started the same way: the time
# to the first mapped window, the time the game's asset loading took, peak resident memory once the title
# screen has settled and processor use over 10 idle seconds on it (tools/xbench.sh).
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$ROOT/tools/setup.sh"
export DUSTRUNNER_HEADLESS=1 SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null
dr_install_packages
dr_build "$ROOT/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDUSTRUNNER_BUILD_DATA=ON -DDUSTRUNNER_SANITIZE=OFF -- dustrunner dustrunner-bench particles-bench cards-bench
"$ROOT/build/bin/dustrunner-bench" "${1:-5}"
for extra in "$ROOT"/build/bin/*-bench; do
  [[ "$extra" == */dustrunner-bench ]] && continue
  [[ -x "$extra" ]] && "$extra" 600
done
# The same scenes with SDL's software renderer drawing every picture itself, for comparison.
for extra in "$ROOT"/build/bin/*-bench; do
  [[ "$extra" == */dustrunner-bench ]] && continue
  [[ -x "$extra" ]] && DUSTRUNNER_RENDERER=sdl-software "$extra" 600 | sed -n 's/^scene /scene sdl-/p'
done

# The side-by-side measure needs an X server and the other card game; they are installed for the
# benchmark only (root), never for the tests.
missing=()
for pkg in $(grep -v '^#' "$ROOT/tools/bench-packages.txt"); do
  dpkg-query -W -f='${Status}' "$pkg" 2> /dev/null | grep -q "install ok installed" || missing+=("$pkg")
done
if [[ ${#missing[@]} -gt 0 && $(id -u) -eq 0 ]]; then
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" > /dev/null ||
    { apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" > /dev/null; } || true
fi
if command -v Xvfb > /dev/null; then
  unset DUSTRUNNER_HEADLESS
  programs=("dustrunner=$ROOT/build/bin/dustrunner"
            "dustrunner-sdl=env DUSTRUNNER_RENDERER=sdl-software $ROOT/build/bin/dustrunner")
  [[ -x /usr/games/sol ]] && programs+=("aisleriot=/usr/games/sol")
  "$ROOT/tools/xbench.sh" "${programs[@]}"
else
  echo "bench: no Xvfb; the real program was not measured (apt-get install ${missing[*]})"
fi
