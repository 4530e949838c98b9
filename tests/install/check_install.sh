#!/usr/bin/env bash
# Installs the build tree into a staging prefix and checks that the game lands
# where a desktop finds it: the binary, a valid menu entry and its icons.
# Usage: check_install.sh BUILD_DIR STAGING_DIR ICON_SIZE...
set -euo pipefail

build_dir="$1"
stage="$2"
shift 2

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

rm -rf "$stage"
cmake --install "$build_dir" --prefix "$stage" >/dev/null

[ -x "$stage/bin/brenmoor-snake" ] || fail "bin/brenmoor-snake is missing or not executable"

entry="$stage/share/applications/brenmoor-snake.desktop"
[ -f "$entry" ] || fail "share/applications/brenmoor-snake.desktop is missing"
desktop-file-validate "$entry" || fail "desktop-file-validate rejects $entry"
grep -qx 'Exec=brenmoor-snake' "$entry" || fail "the entry does not start brenmoor-snake"
grep -qx 'Icon=brenmoor-snake' "$entry" || fail "the entry does not name the icon brenmoor-snake"
grep -qx 'Terminal=false' "$entry" || fail "the entry would open a terminal"
grep -qx 'Categories=Game;ArcadeGame;' "$entry" || fail "the entry is not in Game;ArcadeGame;"

for size in "$@"; do
  icon="$stage/share/icons/hicolor/${size}x${size}/apps/brenmoor-snake.png"
  [ -f "$icon" ] || fail "the ${size}x${size} icon is missing"
  actual="$(identify -format '%m %wx%h' "$icon")"
  [ "$actual" = "PNG ${size}x${size}" ] || fail "$icon is $actual, not PNG ${size}x${size}"
done

echo "install: passed"
