#!/usr/bin/env bash
# Packs the Windows build tree and checks that the zip holds, at its root,
# exactly the game, its read-me and the two licences.
# Usage: check-zip.sh BUILD_DIR OUTPUT_DIR
set -euo pipefail

build_dir="$1"
out="$2"

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

rm -rf "$out"
cpack --config "$build_dir/CPackConfig.cmake" -B "$out" >/dev/null
zips=("$out"/brenmoor-snake-*-windows-x64.zip)
[ -f "${zips[0]}" ] || fail "cpack made no brenmoor-snake-*-windows-x64.zip in $out"
zip="${zips[0]}"

expected=$'LICENSE-font.txt\nLICENSE.txt\nREADME.txt\nbrenmoor-snake.exe'
contents="$(unzip -Z1 "$zip" | LC_ALL=C sort)"
[ "$contents" = "$expected" ] || fail "$zip holds: $contents"
unzip -p "$zip" LICENSE.txt | grep -q "^MIT License" || fail "LICENSE.txt is not the MIT licence"
unzip -p "$zip" LICENSE-font.txt | grep -q "SIL OPEN FONT LICENSE Version 1.1" ||
  fail "LICENSE-font.txt lacks the font's licence"

echo "zip: passed ($(basename "$zip"), $(stat -c %s "$zip") bytes)"
