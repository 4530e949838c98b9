#!/usr/bin/env bash
# Installs the build tree into a staging prefix and checks that the game lands
# where a desktop and a software centre find it: the binary, a valid menu entry
# and AppStream description, its icons, its manual page, and the copyright and
# changelog files, whose latest entry is the AppStream file's release.
# Usage: check_install.sh BUILD_DIR STAGING_DIR APP_ID VERSION ICON_SIZE...
set -euo pipefail

build_dir="$1"
stage="$2"
app_id="$3"
version="$4"
shift 4

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

rm -rf "$stage"
cmake --install "$build_dir" --prefix "$stage" >/dev/null

[ -x "$stage/games/brenmoor-snake" ] || fail "games/brenmoor-snake is missing or not executable"

entry="$stage/share/applications/$app_id.desktop"
[ -f "$entry" ] || fail "share/applications/$app_id.desktop is missing"
desktop-file-validate "$entry" || fail "desktop-file-validate rejects $entry"
grep -qx 'Exec=brenmoor-snake' "$entry" || fail "the entry does not start brenmoor-snake"
grep -qx "Icon=$app_id" "$entry" || fail "the entry does not name the icon $app_id"
grep -qx 'Terminal=false' "$entry" || fail "the entry would open a terminal"
grep -qx 'Categories=Game;ArcadeGame;' "$entry" || fail "the entry is not in Game;ArcadeGame;"

metainfo="$stage/share/metainfo/$app_id.metainfo.xml"
[ -f "$metainfo" ] || fail "share/metainfo/$app_id.metainfo.xml is missing"
# appstreamcli fails on an error or a warning. AppStream 0.16 (Debian 12) tells,
# as an info, that it does not know the developer element, which 1.0 (Debian 13)
# asks for in place of developer_name.
appstreamcli validate --no-net --explain "$metainfo" || fail "appstreamcli rejects $metainfo"
"$(dirname "$0")/check_metainfo.py" "$stage" "$app_id" "$version" \
  || fail "$metainfo does not describe the game"

for size in "$@"; do
  icon="$stage/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
  [ -f "$icon" ] || fail "the ${size}x${size} icon is missing"
  actual="$(identify -format '%m %wx%h' "$icon")"
  [ "$actual" = "PNG ${size}x${size}" ] || fail "$icon is $actual, not PNG ${size}x${size}"
done

man_page="$stage/share/man/man6/brenmoor-snake.6.gz"
[ -f "$man_page" ] || fail "share/man/man6/brenmoor-snake.6.gz is missing"
warnings="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$man_page" 2>&1 >/dev/null)"
[ -z "$warnings" ] || fail "the manual page has warnings: $warnings"
page="$(LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$man_page" 2>/dev/null)"
for text in 'brenmoor-snake - ' 'KEYS' 'Arrow keys' 'Escape' 'W or F4' 'A or F8' 'FILES' \
            'keeps no settings' 'Alt+Enter' 'Game pad' 'Xft.dpi'; do
  grep -qF -- "$text" <<<"$page" || fail "the manual page does not say '$text'"
done

doc="$stage/share/doc/brenmoor-snake"
"$(dirname "$0")/check_copyright.py" "$doc/copyright" "$(dirname "$0")/../../LICENSE" \
    /usr/share/doc/fonts-liberation2/copyright \
  || fail "$doc/copyright is not the copyright file the package needs"
changelog="$(gzip -dc "$doc/changelog.gz")" || fail "$doc/changelog.gz is not gzip"
[ "$(dpkg-parsechangelog -l - -S Version <<<"$changelog")" = "$version" ] \
  || fail "the changelog's latest entry is not version $version"
release_date="$(date -u -d "$(dpkg-parsechangelog -l - -S Date <<<"$changelog")" +%F)"
grep -q "<release version=\"$version\" date=\"$release_date\"" "$metainfo" \
  || fail "the AppStream file does not date release $version $release_date, as the changelog does"

echo "install: passed"
