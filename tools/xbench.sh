#!/usr/bin/env bash
# Measures a program the way a new user runs it: under a private X server (Xvfb, no graphics card), with a
# fresh home folder and default settings. Prints, for each program given, the time from its start to its
# first mapped window, its peak resident memory 10 seconds after it is ready and its processor use over
# the next 10 idle seconds. A program is ready at once, or, when it writes a debug log naming its screens
# (this game), once its title screen has started: the splash pictures and the intro play out first, as
# for a new player, so the figures are those of the title screen. For this game the time its asset loading
# took ("Load Data Start" to "Load Data End" in its log) is printed as well.
#   tools/xbench.sh NAME=COMMAND [NAME=COMMAND...]
# e.g. tools/xbench.sh dustrunner=build/bin/dustrunner aisleriot=/usr/games/sol
# Figures only; nothing is asserted.
set -euo pipefail
WARM=${XBENCH_WARM:-10}
IDLE=${XBENCH_IDLE:-10}
command -v Xvfb > /dev/null || { echo "xbench: Xvfb is missing (apt-get install xvfb)" >&2; exit 1; }

display=""
for n in $(seq 90 120); do
  if [[ ! -e /tmp/.X11-unix/X$n && ! -e /tmp/.X$n-lock ]]; then display=":$n"; break; fi
done
[[ -n "$display" ]] || { echo "xbench: no free X display number" >&2; exit 1; }
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp > /dev/null 2>&1 &
xvfb=$!
work=$(mktemp -d /tmp/xbench-XXXXXX)
cleanup() {
  kill "$xvfb" 2> /dev/null || true
  wait "$xvfb" 2> /dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
sleep 1

ticks=$(getconf CLK_TCK)
cpu_ticks() { # utime + stime of a process
  awk '{ print $14 + $15 }' "/proc/$1/stat" 2> /dev/null || echo 0
}

# The top-level windows that are mapped now.
mapped_windows() {
  DISPLAY="$display" xwininfo -root -children 2> /dev/null | awk '/^ +0x/ { print $1 }' | while read -r id; do
    DISPLAY="$display" xwininfo -id "$id" 2> /dev/null | grep -q "Map State: IsViewable" && echo "$id"
  done
}
now_ms() { date +%s%3N; }

for entry in "$@"; do
  name=${entry%%=*}
  cmd=${entry#*=}
  home="$work/$name-home"
  mkdir -p "$home"
  before=$(mapped_windows | sort)
  start=$(now_ms)
  # A fresh user: own home, no settings, no sound card needed.
  env -i PATH="$PATH" LANG=C.UTF-8 HOME="$home" XDG_DATA_HOME="$home/.local/share" XDG_CONFIG_HOME="$home/.config" \
    XDG_CACHE_HOME="$home/.cache" XDG_RUNTIME_DIR="$home" DISPLAY="$display" ALSOFT_DRIVERS=null \
    SDL_AUDIODRIVER=dummy NO_AT_BRIDGE=1 DUSTRUNNER_DEBUG_LOG=file $cmd > "$work/$name.log" 2>&1 &
  pid=$!
  window="-"
  for _ in $(seq 3000); do
    kill -0 "$pid" 2> /dev/null || break
    if [[ -n "$(comm -13 <(echo "$before") <(mapped_windows | sort))" ]]; then
      window=$(($(now_ms) - start))
      break
    fi
    sleep 0.01
  done
  # The debug log may be created a moment after the window maps; a program that writes none within
  # two seconds is taken as ready at once.
  log=""
  for i in $(seq 1200); do
    log=$(ls "$home"/.local/share/*/*/DebugLog.txt 2> /dev/null | head -1 || true)
    if [[ -z "$log" ]]; then
      ((i < 20)) || break
    elif grep -q "Screen 'title' started" "$log"; then
      break
    fi
    sleep 0.1
  done
  sleep "$WARM"
  if ! kill -0 "$pid" 2> /dev/null; then
    echo "xbench: $name ended early; its output:" >&2
    cat "$work/$name.log" >&2
    continue
  fi
  peak=$(awk '/^VmHWM/ { print $2 }' "/proc/$pid/status")
  t0=$(cpu_ticks "$pid")
  sleep "$IDLE"
  t1=$(cpu_ticks "$pid")
  rss=$(awk '/^VmRSS/ { print $2 }' "/proc/$pid/status")
  cpu=$(awk -v a="$t0" -v b="$t1" -v hz="$ticks" -v s="$IDLE" 'BEGIN { printf "%.1f", 100 * (b - a) / hz / s }')
  renderer=$(grep -ho "renderer [a-z]*" "$home"/.local/share/*/*/DebugLog.txt 2> /dev/null | head -1 || true)
  load="-"
  if [[ -n "$log" ]]; then
    load=$(awk '/Load Data Start/ { gsub(/\[/, "", $1); s = $1 } /Load Data End/ { gsub(/\[/, "", $1); print $1 - s }' "$log" | head -1)
  fi
  printf 'program %s first-window %s ms loading %s ms peak %d MB resident %d MB cpu %s %% idle %s\n' "$name" \
    "$window" "${load:--}" $((peak / 1024)) $((rss / 1024)) "$cpu" "${renderer:+($renderer)}"
  kill -TERM "$pid" 2> /dev/null || true
  for _ in $(seq 50); do kill -0 "$pid" 2> /dev/null || break; sleep 0.1; done
  kill -KILL "$pid" 2> /dev/null || true
  wait "$pid" 2> /dev/null || true
done
