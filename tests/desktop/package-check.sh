#!/bin/sh
# Builds the Debian package of the build tree with CPack and checks it: the program, the data folder, the
# launcher, the icons and the metadata are in it, its dependencies name the libraries the program links,
# and the packaged program runs.
# usage: package-check.sh BUILD_DIR
set -eu
build=$1
out=$(mktemp -d /tmp/dr-package-XXXXXX)
trap 'rm -rf "$out"' EXIT
fail() { echo "package: $*"; exit 1; }

(cd "$build" && cpack -G DEB -B "$out" > "$out/cpack.log" 2>&1) || { cat "$out/cpack.log"; fail "cpack failed"; }
set -- "$out"/dustrunner-solitaire_*_*.deb
[ -f "$1" ] || fail "no dustrunner-solitaire_*.deb in $(ls "$out")"
deb=$1
echo "built $(basename "$deb")"

dpkg-deb -c "$deb" | awk '{print $6}' > "$out/files.txt"
for f in ./usr/games/dustrunner \
         ./usr/share/dustrunner-solitaire/default.ini \
         ./usr/share/dustrunner-solitaire/icon.png \
         ./usr/share/dustrunner-solitaire/fonts/OldTown.ttf \
         ./usr/share/dustrunner-solitaire/graphics/cards.png \
         ./usr/share/applications/dustrunner-solitaire.desktop \
         ./usr/share/icons/hicolor/scalable/apps/dustrunner-solitaire.svg \
         ./usr/share/metainfo/com.vaduvovedozivavoz.DustrunnerSolitaire.metainfo.xml; do
  grep -qx "$f" "$out/files.txt" || fail "$f is missing"
done
for size in 16 22 24 32 48 64 128 256; do
  f=./usr/share/icons/hicolor/${size}x${size}/apps/dustrunner-solitaire.png
  grep -qx "$f" "$out/files.txt" || fail "$f is missing"
done
# Everything lies below /usr.
if grep -v '^\./usr/' "$out/files.txt" | grep -qvx '\./'; then
  fail "files outside /usr: $(grep -v '^\./usr/' "$out/files.txt" | grep -vx '\./' | head -3)"
fi

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for lib in libc6 libstdc++6 libsdl2- libopenal1 libpng16- libjpeg62-turbo libvorbisfile3 libfreetype6; do
  case "$depends" in *"$lib"*) ;; *) fail "Depends lacks $lib" ;; esac
done
[ "$(dpkg-deb -f "$deb" Package)" = dustrunner-solitaire ] || fail "wrong package name"
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "wrong section"

dpkg-deb -x "$deb" "$out/root"
launcher="$out/root/usr/share/applications/dustrunner-solitaire.desktop"
grep -qx 'Exec=/usr/games/dustrunner' "$launcher" || fail "the launcher does not start /usr/games/dustrunner: $(grep ^Exec= "$launcher")"
version=$("$out/root/usr/games/dustrunner" --version) || fail "the packaged program does not run"
[ "$version" = "Dustrunner Solitaire 1.0" ] || fail "--version says '$version'"
echo "package checked"
