#!/usr/bin/env bash
# Installs a build into a fresh prefix and checks that the installed game
# starts from another folder with the files installed beside it, and that
# the menu entry and the icon are where desktops look.
# Usage: tools/install_check.sh [BUILD_DIR]
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
prefix=$(mktemp -d)
work=$(mktemp -d)
trap 'rm -rf "$prefix" "$work"' EXIT
cmake --install "$build" --prefix "$prefix" > /dev/null
for f in bin/kelvaro share/applications/kelvaro.desktop share/icons/hicolor/scalable/apps/kelvaro.svg \
  share/metainfo/org.example.kelvaro.metainfo.xml \
  share/kelvaro/assets/sprites/sprites.txt share/kelvaro/assets/fonts/Lato-Black.ttf \
  share/kelvaro/assets/sounds/sound_button.wav share/kelvaro/content/data/words.tsv; do
  [ -f "$prefix/$f" ] || { echo "install_check: $f was not installed" >&2; exit 1; }
done
grep -qx 'Exec=kelvaro' "$prefix/share/applications/kelvaro.desktop"
# Software centres read the metainfo; it must validate as installed.
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/org.example.kelvaro.metainfo.xml" > /dev/null ||
  { echo "install_check: the metainfo does not validate" >&2; exit 1; }
# The installed program carries no debugging symbols.
if readelf -S "$prefix/bin/kelvaro" | grep -q -E '\.debug_info|\.symtab'; then
  echo "install_check: the installed program is not stripped" >&2; exit 1
fi
grep -qx 'Icon=kelvaro' "$prefix/share/applications/kelvaro.desktop"

run() {
  (cd "$work" && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$prefix/bin/kelvaro" --save-dir "$work" \
    --script "wait 3" --dump-state)
}
run > "$work/state.txt"
grep -qx 'screen=lvlMap' "$work/state.txt" || { echo "install_check: the installed game did not reach home" >&2; exit 1; }

# The files it read are the installed ones: a broken row in the installed
# words stops it, naming that file.
printf 'broken row\n' >> "$prefix/share/kelvaro/content/data/words.tsv"
if run > /dev/null 2> "$work/err.txt"; then
  echo "install_check: the installed game did not read its installed files" >&2
  exit 1
fi
grep -q "share/kelvaro/content/data/words.tsv" "$work/err.txt" || { cat "$work/err.txt" >&2; exit 1; }
echo "install_check: installed into a temporary prefix; the game starts from there with its own files"
