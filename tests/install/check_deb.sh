#!/usr/bin/env bash
# Builds the Debian package of the build tree and checks its contents and that
# it depends on the shared libraries the game needs.
# Usage: check_deb.sh BUILD_DIR OUTPUT_DIR
set -euo pipefail

build_dir="$1"
out="$2"

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

rm -rf "$out"
cpack --config "$build_dir/CPackConfig.cmake" -B "$out" >/dev/null
debs=("$out"/brenmoor-snake_*.deb)
[ -f "${debs[0]}" ] || fail "cpack made no brenmoor-snake_*.deb in $out"
deb="${debs[0]}"

contents="$(dpkg-deb --contents "$deb")"
for file in ./usr/bin/brenmoor-snake ./usr/share/applications/brenmoor-snake.desktop \
            ./usr/share/icons/hicolor/32x32/apps/brenmoor-snake.png; do
  grep -q " $file\$" <<<"$contents" || fail "$deb lacks $file"
done

depends="$(dpkg-deb --field "$deb" Depends)"
for library in libsdl2 libx11 libc6 libstdc++; do
  grep -q "$library" <<<"$depends" || fail "$deb does not depend on $library: $depends"
done

echo "deb: passed ($(basename "$deb"): Depends: $depends)"
