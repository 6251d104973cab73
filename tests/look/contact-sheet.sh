#!/bin/sh
# Makes the contact sheet: a picture of every screen and state of the game, taken through the script
# harness in its fast mode (a frame is drawn when a picture is taken), in OUT (default build/look/), from the
# data folder DATA (default: the one beside the harness).
#   tests/look/contact-sheet.sh HARNESS [OUT [DATA]]
set -eu
harness=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
out=${2:-build/look}
data=${3:-}
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$out"
out=$(cd "$out" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export DUSTRUNNER_HEADLESS=1 SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null

# run NAME SCRIPT OPTIONS...: the script in a fresh home, its pictures written to OUT.
run() {
    name=$1
    script=$2
    shift 2
    mkdir -p "$work/$name"
    if [ -n "$data" ]; then set -- --data "$data" "$@"; fi
    if ! (cd "$out" && "$harness" --fast --home "$work/$name" --script "$script" "$@" >"$work/$name.log" 2>&1); then
        echo "contact sheet: $name failed" >&2
        cat "$work/$name.log" >&2
        exit 1
    fi
}

run firststart "$here/firststart.txt" --seed 3
run round "$here/round.txt" --start game --profile Looker --stage 1 --round 1 --seed 5
run finish "$here/finish.txt" --start game --profile Looker --stage 1 --round 1 --seed 5
for game in 13:shootinggallery 14:targetpractice 15:duckshoot 16:tincan 17:shootout 18:findthebandit; do
    sed "s/NAME/${game#*:}/g" "$here/minigame.txt" >"$work/minigame-${game#*:}.txt"
    run "minigame-${game#*:}" "$work/minigame-${game#*:}.txt" --start minigame "${game%%:*}" --profile Looker \
        --stage 6 --round 1 --seed 7
done
run levelcomplete "$here/levelcomplete.txt" --start levelcomplete --profile Looker --stage 1 --round 10 \
    --cash 6000
run levelcomplete-unmet "$here/levelcomplete-unmet.txt" --start levelcomplete --profile Looker --stage 1 \
    --round 3 --cash 150
run perfect "$here/perfect.txt" --start levelselect --profile Looker --stage 10 --round 1
run finale "$here/finale.txt" --start finale --profile Looker
echo "contact sheet: $(ls "$out" | wc -l) pictures in $out"
