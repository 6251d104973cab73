#!/usr/bin/env bash
# Plays N whole rounds of the card game headless through the script harness (default 100), from a fixed
# seed: the moves, the bullet, the shooting gallery when its card comes up, the level complete screen (and
# the stage's dialogs) and the next round. Prints the resident memory every 10 rounds. Fails on the first
# error of the game or the script.
#   tools/soak.sh [N] [SEED]
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$ROOT/tools/setup.sh"
export DUSTRUNNER_HEADLESS=1 SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null
rounds="${1:-100}"
seed="${2:-2026}"
dr_install_packages
dr_build "$ROOT/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDUSTRUNNER_BUILD_DATA=ON -DDUSTRUNNER_SANITIZE=OFF -- dustrunner-script

work="$(mktemp -d /tmp/dustrunner-soak-XXXXXX)"
trap 'rm -rf "$work"' EXIT
script="$work/soak.txt"
{
  echo "wait 1600"
  for ((r = 1; r <= rounds; r++)); do
    echo "# round $r"
    echo "play 3"
    echo "when player.noOfRoundBullets 0 fire"
    echo "play 500"
    for ((s = 0; s < 10; s++)); do echo "when game.miniGameActive 1 shoot"; done
    echo "until game.miniGameActive 0 90000"
    echo "play 500"
    echo "until screen levelcomplete 20000"
    echo "until fade.active 0 5000"
    echo "click 400 566"
    echo "answer"
    echo "until screen game 5000"
    if ((r % 10 == 0)); then echo "print save.roundsPlayed memory.resident"; fi
  done
  echo "expect save.roundsPlayed $rounds"
} > "$script"

start=$(date +%s)
"$ROOT/build/bin/dustrunner-script" --home "$work/home" --seed "$seed" --start game --profile Soak \
  --script "$script" | while read -r line; do
  # save.roundsPlayed=10 memory.resident=123456
  played="${line#save.roundsPlayed=}"
  played="${played%% *}"
  kb="${line##*memory.resident=}"
  printf 'rounds %5s   resident memory %7s kB   %ss\n' "$played" "$kb" "$(($(date +%s) - start))"
done
echo "soak: $rounds rounds played"
