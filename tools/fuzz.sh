#!/usr/bin/env bash
# Builds the file-loader fuzz targets with clang in build-fuzz/ and runs each for a bounded time.
# Usage: tools/fuzz.sh [seconds per target, default 60]
# Findings (crash-*, leak-*, timeout-*) are written to build-fuzz/findings/; the script fails on any.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-60}"
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DDUSTRUNNER_FUZZ=ON -DDUSTRUNNER_BUILD_DATA=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz -j2 --target profile_fuzzer highscore_fuzzer

mkdir -p build-fuzz/findings
for target in profile_fuzzer highscore_fuzzer; do
  corpus="build-fuzz/corpus/${target}"
  mkdir -p "${corpus}"
  echo "== ${target}: ${seconds} s"
  "build-fuzz/bin/${target}" -max_total_time="${seconds}" -max_len=4096 -timeout=10 \
    -artifact_prefix="build-fuzz/findings/${target}-" "${corpus}"
done
echo "No findings."
