#!/usr/bin/env bash
# Builds the Debian source package and the .deb from the tracked files, as
# scripts/build-deb.sh does, and checks them: lintian on the .changes, no file
# in the source package that git does not track, no build path in any
# packaged file, and the .deb's own checks. Before, the build must refuse a
# folder that holds a file of someone else's and keep it; into a folder whose
# marker names an earlier build, it deletes that build alone.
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
build_deb() {
  DEB_BUILD_OPTIONS=nocheck "$source_dir/scripts/build-deb.sh" "$out" >"$log" 2>&1
}
letter="$out/carta.docx"
letter_text="Querida Ana:"
rm -rf "$out"
mkdir -p "$out"
echo "$letter_text" >"$letter"
if build_deb; then
  fail "build-deb.sh built into a folder of someone else's"
fi
grep -qF "did not make" "$log" || fail "build-deb.sh refused with:"$'\n'"$(cat "$log")"
[ "$(ls -A "$out")" = carta.docx ] && [ "$(cat "$letter")" = "$letter_text" ] \
  || fail "the refused build changed $out: $(ls -A "$out")"

# An earlier build, as its marker names it: one file and one folder.
marker="$out/.made-by-build-deb"
mkdir "$out/brenmoor-snake-0.9.0"
touch "$out/brenmoor-snake_0.9.0.dsc"
printf '%s\n' brenmoor-snake-0.9.0 brenmoor-snake_0.9.0.dsc >"$marker"
build_deb || fail "the package build failed; the end of $log:"$'\n'"$(tail -n 40 "$log")"
[ ! -e "$out/brenmoor-snake-0.9.0" ] && [ ! -e "$out/brenmoor-snake_0.9.0.dsc" ] \
  || fail "the build left the earlier build that its marker named"
[ "$(cat "$letter")" = "$letter_text" ] || fail "the build changed $letter"
! grep -qxF carta.docx "$marker" || fail "the marker names the file of someone else's"
grep -qx 'brenmoor-snake_.*\.changes' "$marker" || fail "the marker holds:"$'\n'"$(cat "$marker")"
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
