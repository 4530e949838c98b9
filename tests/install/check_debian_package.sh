#!/usr/bin/env bash
# Builds the Debian source package and the .deb from the tracked files, as
# scripts/build-deb.sh does, and checks them: lintian on the .changes, no file
# in the source package that git does not track, no build path in any
# packaged file, and the .deb's own checks.
# Usage: check_debian_package.sh SOURCE_DIR OUTPUT_DIR APP_ID
set -euo pipefail

source_dir="$1"
out="$2"
app_id="$3"

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

log="$out.log"
DEB_BUILD_OPTIONS=nocheck "$source_dir/scripts/build-deb.sh" "$out" >"$log" 2>&1 \
  || fail "the package build failed; the end of $log:"$'\n'"$(tail -n 40 "$log")"
changes=("$out"/brenmoor-snake_*.changes)
[ -f "${changes[0]}" ] || fail "dpkg-buildpackage made no .changes in $out"

# Every tag fails, down to the informational ones, but two: the copyright file
# names the font the build makes and embeds, a file no source holds; and the
# Standards-Version is the newest that Debian 12's lintian knows (4.6.2, for
# a newer one it warns), which Debian 13's calls out of date.
lintian_output="$(lintian --fail-on error,warning,info --display-info \
                    --suppress-tags superfluous-file-pattern,out-of-date-standards-version \
                    "${changes[0]}" 2>/dev/null)" \
  || fail "lintian finds fault with ${changes[0]}:"$'\n'"$lintian_output"
echo "lintian: ${lintian_output:-no tags}"

untracked="$(comm -23 \
  <(tar -tJf "$out"/brenmoor-snake_*.tar.xz | grep -v '/$' | cut -d/ -f2- | sort) \
  <(git -C "$source_dir" ls-files | sort))"
[ -z "$untracked" ] || fail "the source package holds files git does not track:"$'\n'"$untracked"

for deb in "$out"/*.deb; do
  unpacked="$out/unpacked/$(basename "$deb" .deb)"
  mkdir -p "$unpacked"
  dpkg-deb --extract "$deb" "$unpacked"
done
paths="$(grep -rlF "$out/" "$out/unpacked" || true)"
[ -z "$paths" ] || fail "these packaged files hold the build path $out:"$'\n'"$paths"

version="$(dpkg-parsechangelog -l "$source_dir/debian/changelog" -S Version)"
"$(dirname "$0")/check_deb.sh" \
  "$out/brenmoor-snake_${version}_$(dpkg --print-architecture).deb" "$app_id"
