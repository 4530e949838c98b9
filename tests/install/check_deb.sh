#!/usr/bin/env bash
# Checks a built .deb of the game as Debian would: its files and their modes,
# a stripped binary, its dependencies on the shared libraries the game needs,
# and the decorations Wayland desktops may want among its recommendations.
# Usage: check_deb.sh DEB APP_ID
set -euo pipefail

deb="$1"
app_id="$2"

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

contents="$(dpkg-deb --contents "$deb")"
for file in ./usr/games/brenmoor-snake ./usr/share/applications/$app_id.desktop \
            ./usr/share/metainfo/$app_id.metainfo.xml \
            ./usr/share/icons/hicolor/32x32/apps/$app_id.png \
            ./usr/share/man/man6/brenmoor-snake.6.gz \
            ./usr/share/doc/brenmoor-snake/copyright ./usr/share/doc/brenmoor-snake/changelog.gz; do
  grep -q " $file\$" <<<"$contents" || fail "$deb lacks $file"
done

# Every entry is root's; directories and the binary 0755, other files 0644.
while read -r mode owner _ _ _ path _; do
  case "$mode" in
    d*) wanted=drwxr-xr-x ;;
    *) [ "$path" = ./usr/games/brenmoor-snake ] && wanted=-rwxr-xr-x || wanted=-rw-r--r-- ;;
  esac
  [ "$mode" = "$wanted" ] || fail "$path has mode $mode, not $wanted"
  [ "$owner" = root/root ] || fail "$path belongs to $owner, not root/root"
done <<<"$contents"

unpacked="$(mktemp -d)"
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb --extract "$deb" "$unpacked"
binary="$unpacked/usr/games/brenmoor-snake"
if readelf --section-headers "$binary" | grep -qE '\.symtab|\.debug_'; then
  fail "the binary is not stripped"
fi

depends="$(dpkg-deb --field "$deb" Depends)"
for library in libsdl2 libx11 libwayland-client libc6 libstdc++; do
  grep -q "$library" <<<"$depends" || fail "$deb does not depend on $library: $depends"
done
recommends="$(dpkg-deb --field "$deb" Recommends)"
grep -qw libdecor-0-plugin-1-cairo <<<"$recommends" \
  || fail "$deb does not recommend libdecor-0-plugin-1-cairo: $recommends"

echo "deb: passed ($(basename "$deb"): Depends: $depends)"
