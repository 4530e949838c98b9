#!/usr/bin/env bash
# Packs the Windows build tree and checks that the zip holds, at its root,
# exactly the game, its read-me and the two licences, the read-me in Spanish
# first, in UTF-8 with the mark that tells Windows' Notepad so.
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
readme="$out/README.txt"
unzip -p "$zip" README.txt >"$readme"
[ "$(head -c 3 "$readme" | od -An -tx1 | tr -d ' ')" = efbbbf ] \
  || fail "README.txt does not open with UTF-8's byte order mark"
iconv -f UTF-8 -t UTF-8 "$readme" >/dev/null || fail "README.txt is not UTF-8"
version="${zip##*/brenmoor-snake-}"
version="${version%-windows-x64.zip}"
[ "$(head -n 1 "$readme" | tail -c +4)" = "Brenmoor Snake $version para Windows" ] \
  || fail "README.txt opens with: $(head -n 1 "$readme")"
grep -qx "Teclas" "$readme" && grep -q "menú Inicio" "$readme" \
  || fail "README.txt has no keys or Start menu in Spanish"

echo "zip: passed ($(basename "$zip"), $(stat -c %s "$zip") bytes)"
