#!/usr/bin/env bash
# Installs what the game needs, builds it with its data folder, and starts it.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$ROOT/tools/setup.sh"

dr_install_packages
dr_build "$ROOT/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -- dustrunner
exec "$ROOT/build/bin/dustrunner" "$@"
