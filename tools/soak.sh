#!/usr/bin/env bash
# Plays N whole rounds of the card game headless through the script harness in its fast mode (default 1000),
# from a fixed seed, for a profile with every stage open: the moves, the round's bullet, the knife once bought,
# the mini-game its special card starts (stages 6 to 10 deal all six), the level complete screen and its
# dialogs, the stage map after a stage's tenth round, the closing scene after the last stage, and every 25th
# round a way round the front end: "menu" to the title, the general store (a purchase when the cash allows),
# the stage map and another stage chosen on it. Prints the rounds played, the stage, the resident memory and
# the wall time at rounds 10 and 100, every 100 rounds and at the end. Fails on the first error of the game or
# the script.
#   tools/soak.sh [N] [SEED]
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$ROOT/tools/setup.sh"
export DUSTRUNNER_HEADLESS=1 SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null
rounds="${1:-1000}"
seed="${2:-2026}"
if [[ -z "${DR_SOAK_NO_BUILD:-}" ]]; then
  dr_install_packages
  dr_build "$ROOT/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDUSTRUNNER_BUILD_DATA=ON -DDUSTRUNNER_SANITIZE=OFF -- dustrunner-script
fi

work="$(mktemp -d /tmp/dustrunner-soak-XXXXXX)"
trap 'rm -rf "$work"' EXIT
script="$work/soak.txt"

# The title's buttons, the level complete screen's, the store's bullet card, its buy dialog and "back".
title_play="400 254" title_store="400 310"
complete_menu="157 566" complete_continue="400 566"
store_items=("207 248" "78 78" "163 78" "248 78" "333 78" "78 163" "163 163" "248 163" "333 163")
dialog_buy="400 432" dialog_back="400 484" store_back="78 556"

# Whatever screen the last round's end led to, the next round is dealt: the stage map plays the current
# stage, the closing scene is skipped to the title, the title leads to the map.
back_to_a_round() {
  cat <<SCRIPT
frames 90
when screen gamefinished key Escape
when screen gamefinished frames 30
when screen gamefinished key Escape
when screen gamefinished until finale.showmenu 1 30000
when screen gamefinished key Escape
when screen gamefinished until screen title 10000
when screen title until fade.active 0 5000
when screen title click $title_play
when screen title until screen levelselect 10000
when screen levelselect until fade.active 0 5000
when screen levelselect until stage.zoom 0 20000
when screen levelselect key Enter
until screen game 30000
SCRIPT
}

{
  echo "until screen game 30000"
  for ((r = 1; r <= rounds; r++)); do
    echo "# round $r"
    echo "until fade.active 0 10000"
    echo "play 3"
    echo "when screen game expect game.table.agrees 1"
    echo "when save.shopItemBought.0 1 when game.miniGameActive 0 knife"
    echo "when player.noOfRoundBullets 0 fire"
    echo "when screen game expect game.table.agrees 1"
    echo "play 500"
    for ((s = 0; s < 12; s++)); do echo "when game.miniGameActive 1 shoot"; done
    echo "until game.miniGameActive 0 120000"
    echo "play 500"
    echo "until screen levelcomplete 30000"
    echo "until fade.active 0 10000"
    if ((r % 25 == 0)); then
      item="${store_items[$(((r / 25) % ${#store_items[@]}))]}"
      cat <<SCRIPT
click $complete_menu
answer
until screen title 30000
until fade.active 0 5000
click $title_store
until screen Store 10000
until fade.active 0 5000
click $item
frames 40
when dialogs.count 1 click $dialog_buy
frames 40
when dialogs.count 1 click $dialog_back
frames 40
click $store_back
until screen title 10000
until fade.active 0 5000
click $title_play
until screen levelselect 10000
stage $(((r / 25) % 10 + 1))
SCRIPT
    else
      echo "click $complete_continue"
      echo "answer"
    fi
    back_to_a_round
    if ((r == 10 || r == 100 || r % 100 == 0 || r == rounds)); then
      echo "print save.roundsPlayed player.Level memory.resident"
    fi
  done
  echo "expect save.roundsPlayed $rounds"
} > "$script"

start=$(date +%s)
"$ROOT/build/bin/dustrunner-script" --fast --home "$work/home" --seed "$seed" --start game --profile Soak \
  --stage 10 --round 1 --script "$script" | while read -r line; do
  # save.roundsPlayed=10 player.Level=6 memory.resident=123456
  played="${line#save.roundsPlayed=}"
  played="${played%% *}"
  stage="${line#*player.Level=}"
  stage="${stage%% *}"
  kb="${line##*memory.resident=}"
  printf 'rounds %5s   stage %2s   resident memory %7s kB   %5ss\n' "$played" "$stage" "$kb" "$(($(date +%s) - start))"
done
echo "soak: $rounds rounds played in $(($(date +%s) - start)) s"
