#!/usr/bin/env bash
# Kills the game at random moments while it saves its settings and a profile, ROUNDS times (default 300),
# and checks after every kill that both files are whole, that the game starts again and that no temporary
# file is left. The test suite runs the same test with a fixed sample of a dozen kill points.
# Usage: tools/killtest.sh [ROUNDS]
set -euo pipefail
cd "$(dirname "$0")/.."
rounds="${1:-300}"
export DUSTRUNNER_HEADLESS=1 SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null
cmake --build build -j2 --target reliability_tests dustrunner-script
DUSTRUNNER_KILL_ROUNDS="${rounds}" build/bin/reliability_tests --gtest_filter='KillTest.*'
