#!/usr/bin/env bash
# Builds the Debian package of the build tree and checks it as Debian would:
# lintian, its files and their modes, a stripped binary, and its dependencies
# on the shared libraries the game needs.
# Usage: check_deb.sh BUILD_DIR OUTPUT_DIR APP_ID
set -euo pipefail

build_dir="$1"
out="$2"
app_id="$3"

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

rm -rf "$out"
cpack --config "$build_dir/CPackConfig.cmake" -B "$out" >/dev/null
debs=("$out"/brenmoor-snake_*.deb)
[ -f "${debs[0]}" ] || fail "cpack made no brenmoor-snake_*.deb in $out"
deb="${debs[0]}"

# Every tag fails, down to the informational ones, but one: the compiler's
# banner in the binary's .comment section, which the C start-up files bring
# in; Debian's own packaging strips it, cpack's strip does not, and it harms
# nothing.
lintian_output="$(lintian --fail-on error,warning,info --display-info \
                    --suppress-tags binary-has-unneeded-section "$deb" 2>/dev/null)" \
  || fail "lintian finds fault with $deb:"$'\n'"$lintian_output"
echo "lintian: ${lintian_output:-no tags}"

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

unpacked="$out/unpacked"
dpkg-deb --extract "$deb" "$unpacked"
if readelf --section-headers "$unpacked/usr/games/brenmoor-snake" | grep -qE '\.symtab|\.debug_'; then
  fail "the binary is not stripped"
fi

depends="$(dpkg-deb --field "$deb" Depends)"
for library in libsdl2 libx11 libc6 libstdc++; do
  grep -q "$library" <<<"$depends" || fail "$deb does not depend on $library: $depends"
done

echo "deb: passed ($(basename "$deb"): Depends: $depends)"
