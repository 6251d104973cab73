#!/bin/sh
# Starts the game on a virtual X server and checks what the window system sees of its window: the class
# the launcher names (StartupWMClass) and the 128x128 icon picture.
# usage: window-class.sh PROGRAM
set -eu
program=$1
work=$(mktemp -d /tmp/dr-window-XXXXXX)
trap 'rm -rf "$work"' EXIT

cat > "$work/check.sh" <<'SCRIPT'
set -u
program=$1 work=$2
DUSTRUNNER_HEADLESS=0 XDG_DATA_HOME="$work/home" "$program" 2> "$work/stderr.txt" &
pid=$!
# The window may be made twice (a renderer change) and gets its icon once it is open: wait for both.
id="" icon=""
i=0
while [ $i -lt 600 ]; do
  id=$(xwininfo -root -tree 2>/dev/null | awk '/"Dustrunner Solitaire/ && $2 != "(has" {print $1; exit}')
  if [ -n "$id" ]; then
    icon=$(xprop -id "$id" -notype -f _NET_WM_ICON 32c ' $0x$1' _NET_WM_ICON 2>/dev/null)
    case "$icon" in "_NET_WM_ICON "[0-9]*) break ;; esac
  fi
  sleep 0.1
  i=$((i + 1))
done
if [ -z "$id" ]; then
  echo "no window appeared"; cat "$work/stderr.txt"; kill -TERM $pid; wait $pid; exit 1
fi
class=$(xprop -id "$id" WM_CLASS)
kill -TERM $pid
wait $pid
code=$?
echo "$class"
echo "$icon"
status=0
[ "$class" = 'WM_CLASS(STRING) = "dustrunner-solitaire", "dustrunner-solitaire"' ] || { echo "wrong class"; status=1; }
[ "$icon" = '_NET_WM_ICON 128x128' ] || { echo "wrong icon"; status=1; }
[ $code -eq 0 ] || { echo "the game ended with $code"; cat "$work/stderr.txt"; status=1; }
exit $status
SCRIPT
xvfb-run -a -s "-screen 0 1024x768x24" sh "$work/check.sh" "$program" "$work"
