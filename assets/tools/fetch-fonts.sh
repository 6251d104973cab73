#!/bin/sh
# Installs the pinned typeface packages from the npm registry into a cache folder
# (first argument) and unpacks the TTF files the data build needs into <cache>/ttf.
# Does nothing when the TTF files are already there.
set -eu
cache=${1:?usage: fetch-fonts.sh <cache-dir>}
here=$(cd "$(dirname "$0")/.." && pwd)
faces="smokum rye sancreek ewert carter-one"

have_all=1
for f in $faces; do
  [ -f "$cache/ttf/$f.ttf" ] || have_all=0
done
[ "$have_all" = 1 ] && exit 0

mkdir -p "$cache/ttf"
cp "$here/fonts/package.json" "$here/fonts/package-lock.json" "$cache/"
(cd "$cache" && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error)
for f in $faces; do
  src="$cache/node_modules/@fontsource/$f/files/$f-latin-400-normal.woff2"
  cp "$src" "$cache/ttf/$f.woff2"
  woff2_decompress "$cache/ttf/$f.woff2"
  cp "$cache/node_modules/@fontsource/$f/LICENSE" "$cache/ttf/$f.LICENSE"
  cp "$cache/node_modules/@fontsource/$f/metadata.json" "$cache/ttf/$f.metadata.json"
done
